/*
 * Writes one text table per upgrade property, with a row for each level from 1 up to the requested
 * count or the property's own maximum. The price, value and milestone curves are evaluated afresh
 * for each row, while the running total carries over from row to row.
 */
#include "framework/balance/BalanceTable.h"

#include <algorithm>
#include <iomanip>

#include "framework/format/TextFormatter.h"

namespace OrvexCore::Game::Balance {

void BalanceTable::Print(const UpgradesGroupDataConfig& group, int levels, std::ostream& out) {
    for (const auto& property : group.propertyConfigs) {
        // A request for 50 levels prints 10 rows when maxLevel is 10, and all 50 when there is no
        // maximum.
        const int last = property.maxLevel > 0 ? std::min(levels, property.maxLevel) : levels;
        out << property.id;
        if (!property.caption.empty()) out << " (" << property.caption << ")";
        out << (property.maxLevel > 0 ? ", max level " + std::to_string(property.maxLevel) : ", no max level")
            << "\n";
        out << std::setw(6) << "level" << std::setw(14) << "value" << std::setw(14) << "price"
            << std::setw(11) << "purchases" << std::setw(16) << "spent to reach"
            << "\n";
        double spent = 0.0;
        for (int level = 1; level <= last; ++level) {
            const double price = property.priceConfig.Calculate(level);
            // Matches UpgradePropertyModel::TryUpgrade: 2 milestones take two purchases, and a
            // third raises the level.
            const int purchases =
                1 +
                (property.milestoneConfig ? std::max(0, property.milestoneConfig->CalculateToInt(level)) : 0);
            const double raw = property.valueConfig.Calculate(level);
            std::string value = raw < 1000.0 ? Tools::TextFormatter::DotFormat(raw, 2)
                                             : Tools::TextFormatter::ToIdleFormat(raw, 2, 1);
            if (property.valueConfig.ProvideMeasuringUnits()) value += property.valueConfig.measuringUnit;
            out << std::setw(6) << level << std::setw(14) << value << std::setw(14)
                << (level == property.maxLevel ? std::string("max")
                                               : Tools::TextFormatter::ToIdleFormat(price, 2, 1))
                << std::setw(11) << purchases << std::setw(16)
                << Tools::TextFormatter::ToIdleFormat(spent, 2, 1) << "\n";
            // Added after the row is printed, so level 1 shows 0. At price 10 with 3 purchases,
            // level 2 shows 30.
            if (level != property.maxLevel) spent += price * purchases;
        }
        out << "\n";
    }
}

}  // namespace OrvexCore::Game::Balance
