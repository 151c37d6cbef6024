// SPDX-License-Identifier: Apache-2.0
#include "element_table.h"

#include <algorithm>
#include <array>

namespace tgclient {

namespace {

// A DIP switch is 0 or 1 and is marked read-only.
constexpr ElementInfo dip(std::string_view name, int index) {
    return {name, Record::Param, index, ValueForm::Number, 0, 1, true};
}
// A choice with n options takes 0 to n-1, so autoCutReturnTime with 3 options takes 0 to 2.
constexpr ElementInfo choice(std::string_view name, int index, std::int32_t options) {
    return {name, Record::Param, index, ValueForm::Number, 0, options - 1, false};
}
// Adjustments are symmetric, so a limit of 99 gives -99 to 99.
constexpr ElementInfo adjust(std::string_view name, int index, std::int32_t limit) {
    return {name, Record::Adjust, index, ValueForm::Number, -limit, limit, false};
}
// Address numbers carry explicit bounds, such as port 10000 to 65525.
constexpr ElementInfo address(std::string_view name, int index, std::int32_t minimum, std::int32_t maximum) {
    return {name, Record::Address, index, ValueForm::Number, minimum, maximum, false};
}
// The bounds are left 0 because parseValue and valueRange branch on the DottedQuad form before
// they ever look at minimum or maximum.
constexpr ElementInfo quad(std::string_view name, int index) {
    return {name, Record::Address, index, ValueForm::DottedQuad, 0, 0, false};
}

// Choices hold the index of the chosen option; the adjustments' limits are
// those the fine adjustment page lets a user enter (density steps, and 0.1 mm
// with the sign as the direction); the socket port is the network page's
// range.
constexpr std::array kTable{
    dip("dipSwitch1", TG_dipSwitch1),
    dip("dipSwitch2", TG_dipSwitch2),
    dip("dipSwitch3", TG_dipSwitch3),
    dip("dipSwitch4", TG_dipSwitch4),
    dip("dipSwitch5", TG_dipSwitch5),
    dip("dipSwitch6", TG_dipSwitch6),
    dip("dipSwitch7", TG_dipSwitch7),
    dip("dipSwitch8", TG_dipSwitch8),
    dip("dipSwitch9", TG_dipSwitch9),
    dip("dipSwitch10", TG_dipSwitch10),
    choice("wireBreakErrorAtPowerOn", TG_wireBreakErrorAtPowerOn, 2),
    choice("paperCheckAtPowerOn", TG_paperCheckAtPowerOn, 2),
    choice("errorBuzzer", TG_errorBuzzer, 2),
    choice("cutterMode", TG_cutterMode, 2),
    choice("autoTopAlignment", TG_autoTopAlignment, 2),
    choice("autoCutReturnTime", TG_autoCutReturnTime, 3),
    choice("thinPaperMode", TG_thinPaperMode, 2),
    choice("blackMarkEdge", TG_blackMarkEdge, 2),
    choice("zeroSlash", TG_zeroSlash, 2),
    choice("startupState", TG_startupState, 2),
    choice("feedSwitchPrint", TG_feedSwitchPrint, 2),
    choice("autoCutFeed", TG_autoCutFeed, 2),
    choice("parallelAckWidth", TG_parallelAckWidth, 2),
    choice("inputPrime", TG_inputPrime, 2),
    choice("autoStatusSend", TG_autoStatusSend, 3),
    choice("backFeedSpeed", TG_backFeedSpeed, 3),
    choice("coverCloseStopPosition", TG_coverCloseStopPosition, 2),
    choice("printDirection", TG_printDirection, 3),
    choice("mirrorPrint", TG_mirrorPrint, 3),
    adjust("thermalDensity", TG_thermalDensity, 10),
    adjust("transferDensity", TG_transferDensity, 10),
    adjust("feedAdjust", TG_feedAdjust, 99),
    adjust("cutPositionAdjust", TG_cutPositionAdjust, 99),
    adjust("autoCutFeedAdjust", TG_autoCutFeedAdjust, 99),
    adjust("returnPositionAdjust", TG_returnPositionAdjust, 99),
    adjust("standbyPositionAdjust", TG_standbyPositionAdjust, 99),
    adjust("xPositionAdjust", TG_xPositionAdjust, 1057),
    quad("ipAddress", TG_ipAddress),
    quad("subnetMask", TG_subnetMask),
    quad("gateway", TG_gateway),
    address("dhcpBootp", TG_dhcpBootp, 0, 1),
    address("rarp", TG_rarp, 0, 1),
    address("port", TG_port, 10000, 65525),
};
// This stops the build when a record grows in the link library's header without a table row. It
// checks only the count, not the order that firstOf relies on.
static_assert(kTable.size() == TG_PARAM_COUNT + TG_ADJUST_COUNT + TG_ADDRESS_COUNT);

// The rows are grouped by record in Param, Adjust, Address order, each in index order, so a
// record's first row is the sum of the earlier records' counts. With 29 and 8 elements, Address
// rows start at row 37.
constexpr int firstOf(Record record) {
    switch (record) {
        case Record::Param:
            return 0;
        case Record::Adjust:
            return TG_PARAM_COUNT;
        case Record::Address:
            return TG_PARAM_COUNT + TG_ADJUST_COUNT;
    }
    // This is reached only for a value outside the three enumerators.
    return 0;
}

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const ElementInfo> elementTable() {
    return kTable;
}

// This is a linear, case-sensitive search for an exact name over the 43 rows, and the first match
// is returned.
const ElementInfo* findElement(std::string_view name) {
    const auto found = std::find_if(kTable.begin(), kTable.end(),
                                    [name](const ElementInfo& element) { return element.name == name; });
    // The pointer points into the static table, so callers may keep it.
    return found == kTable.end() ? nullptr : &*found;
}

const ElementInfo& elementAt(Record record, int index) {
    // The row is the record's offset plus index; for example, Adjust index 2 is row 29+2=31. at
    // throws std::out_of_range when the sum falls outside the table.
    return kTable.at(static_cast<std::size_t>(firstOf(record) + index));
}

}  // namespace tgclient
