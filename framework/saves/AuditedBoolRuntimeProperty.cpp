/*
 * Keeps the holders in the auditor and dispatches the current value when an On leaves one holder
 * or an Off leaves none.
 */
#include "framework/saves/AuditedBoolRuntimeProperty.h"

namespace OrvexCore::Game::RuntimeProperties {

void AuditedBoolRuntimeProperty::On(const void* id) {
    _permissionAuditor.Add(id);
    if (_permissionAuditor.count() == 1) _onChange.Dispatch(value());
}

void AuditedBoolRuntimeProperty::Off(const void* id) {
    _permissionAuditor.Remove(id);
    if (_permissionAuditor.count() == 0) _onChange.Dispatch(value());
}

}  // namespace OrvexCore::Game::RuntimeProperties
