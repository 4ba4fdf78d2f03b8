#pragma once

namespace hotel {

// The desk's hireable receptionist as the reception sees it: while it is employed, the worker's check-in
// zone stays idle and the desk highlight stays off.
class ICheckInHelper {
public:
    virtual ~ICheckInHelper() = default;
    virtual bool IsEmployed() const = 0;
};

}  // namespace hotel
