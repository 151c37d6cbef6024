// SPDX-License-Identifier: Apache-2.0
// The six exported functions. Each one checks its pointers, clears the
// system error value, validates the target, builds its command and runs one
// exchange on the target's channel; the two reading functions then test and
// decode the answer.
#include "call_frame.h"
#include "commands.h"
#include "parameter_answer.h"
#include "status_answer.h"
#include "target_validation.h"
#include "wire_layout.h"

#include <algorithm>
#include <array>
#include <span>

using namespace tglink;

namespace {

// The status answer buffer below is sized by the spooler length; a network exchange is told the
// network length, which answerLengthFor picks for every non-spooler target.
constexpr std::size_t kStatusAnswerOverSpooler = kT410Layout.statusAnswer.overSpooler;
constexpr std::size_t kStatusAnswerOverNetwork = kT410Layout.statusAnswer.overNetwork;

// A write-only exchange: the null answer makes either channel skip reading, so the zero lengths
// and the TG_OK no-answer code are never consulted.
template <std::size_t N>
std::int32_t deliver(const PrinterTarget& target, const char* documentName,
                     const std::array<std::uint8_t, N>& command, std::int32_t* systemError) {
    const Exchange exchange{documentName, command.data(), command.size(), nullptr, 0, 0, TG_OK};
    return runExchange(target, exchange, systemError);
}

}  // namespace

extern "C" {

// Null pointers are checked before the system error value is cleared, so a TG_ERR_NULL_POINTER
// return writes nothing; *status is written only on TG_OK.
TGLINK_API int32_t DllGetPrinterStatus(const PrinterTarget* target, int32_t* status, int32_t* systemError) {
    if (target == nullptr || status == nullptr || systemError == nullptr)
        return TG_ERR_NULL_POINTER;
    *systemError = 0;
    if (!isValidTarget(*target, CallKind::Reading))
        return TG_ERR_TARGET;

    const auto command = statusRequestCommand();
    std::array<std::uint8_t, kStatusAnswerOverSpooler> answer{};
    // No shortest length is demanded of a network status answer, and a spooler that yields no
    // reply gives TG_ERR_STATUS_ANSWER, the same code as an answer that fails to decode.
    const Exchange exchange{"Tgq4mon_DllGetStatus",
                            command.data(),
                            command.size(),
                            answer.data(),
                            answerLengthFor(*target, kStatusAnswerOverSpooler, kStatusAnswerOverNetwork),
                            0,
                            TG_ERR_STATUS_ANSWER};
    const std::int32_t result = runExchange(*target, exchange, systemError);
    if (result != TG_OK)
        return result;

    const auto decoded = decodeStatusAnswer(answer);
    if (!decoded)
        return TG_ERR_STATUS_ANSWER;
    *status = *decoded;
    return TG_OK;
}

// The three caller arrays must hold at least TG_PARAM_COUNT, TG_ADJUST_COUNT and TG_ADDRESS_COUNT
// values; they are zeroed before any exchange, so every failure after target validation returns
// them all zero.
TGLINK_API int32_t DllGetPrinterParam(const PrinterTarget* target, int32_t* param, int32_t* adjust,
                                      int32_t* address, int32_t* systemError) {
    if (target == nullptr || param == nullptr || adjust == nullptr || address == nullptr ||
        systemError == nullptr) {
        return TG_ERR_NULL_POINTER;
    }
    *systemError = 0;
    if (!isValidTarget(*target, CallKind::Reading))
        return TG_ERR_TARGET;

    const std::span<std::int32_t, TG_PARAM_COUNT> paramRecord(param, TG_PARAM_COUNT);
    const std::span<std::int32_t, TG_ADJUST_COUNT> adjustRecord(adjust, TG_ADJUST_COUNT);
    const std::span<std::int32_t, TG_ADDRESS_COUNT> addressRecord(address, TG_ADDRESS_COUNT);
    std::ranges::fill(paramRecord, 0);
    std::ranges::fill(adjustRecord, 0);
    std::ranges::fill(addressRecord, 0);

    const auto command = parameterRequestCommand();
    std::array<std::uint8_t, kParameterAnswerLength> answer{};
    // Both channels get the full parameter answer length, and a network answer that ends before
    // the decoded length is refused, turning into TG_ERR_NETWORK.
    const Exchange exchange{"Tgq4mon_DllGetParam", command.data(),         command.size(),
                            answer.data(),         kParameterAnswerLength, kParameterAnswerDecodedLength,
                            TG_ERR_PARAM_ANSWER};
    const std::int32_t result = runExchange(*target, exchange, systemError);
    if (result != TG_OK)
        return result;
    // A framed answer can still be rejected here by its contents, giving the same code as a
    // missing spooler reply.
    if (!isValidParameterAnswer(answer))
        return TG_ERR_PARAM_ANSWER;

    // Decoding fills the three zeroed records; the system error value is cleared again afterwards,
    // so TG_OK always comes back with 0.
    decodeParameterAnswer(answer, paramRecord, adjustRecord, addressRecord);
    *systemError = 0;
    return TG_OK;
}

// The set functions are validated as writes and read no answer, so the channel's result is the
// function's result.
TGLINK_API int32_t DllSetPrinterParam(const PrinterTarget* target, const int32_t* param,
                                      int32_t* systemError) {
    if (target == nullptr || param == nullptr || systemError == nullptr)
        return TG_ERR_NULL_POINTER;
    *systemError = 0;
    if (!isValidTarget(*target, CallKind::Writing))
        return TG_ERR_TARGET;
    // The caller's array is taken as exactly TG_PARAM_COUNT values.
    const auto command =
        encodeParameterCommand(std::span<const std::int32_t, TG_PARAM_COUNT>(param, TG_PARAM_COUNT));
    return deliver(*target, "Tgq4mon_DllSetParam", command, systemError);
}

TGLINK_API int32_t DllSetPrinterAdjust(const PrinterTarget* target, const int32_t* adjust,
                                       int32_t* systemError) {
    if (target == nullptr || adjust == nullptr || systemError == nullptr)
        return TG_ERR_NULL_POINTER;
    *systemError = 0;
    if (!isValidTarget(*target, CallKind::Writing))
        return TG_ERR_TARGET;
    const auto command =
        encodeAdjustmentCommand(std::span<const std::int32_t, TG_ADJUST_COUNT>(adjust, TG_ADJUST_COUNT));
    return deliver(*target, "Tgq4mon_DllSetAdjust", command, systemError);
}

TGLINK_API int32_t DllSetPrinterAdd(const PrinterTarget* target, const int32_t* address,
                                    int32_t* systemError) {
    if (target == nullptr || address == nullptr || systemError == nullptr)
        return TG_ERR_NULL_POINTER;
    *systemError = 0;
    if (!isValidTarget(*target, CallKind::Writing))
        return TG_ERR_TARGET;
    // The address commands form a block whose used length is block.length, not the size of its
    // byte array, so the exchange is built here instead of through deliver.
    const AddressCommandBlock block =
        encodeAddressCommands(std::span<const std::int32_t, TG_ADDRESS_COUNT>(address, TG_ADDRESS_COUNT));
    const Exchange exchange{"Tgq4mon_DllSetIP", block.bytes.data(), block.length, nullptr, 0, 0, TG_OK};
    return runExchange(*target, exchange, systemError);
}

TGLINK_API int32_t DllResetPrinter(const PrinterTarget* target, int32_t* systemError) {
    if (target == nullptr || systemError == nullptr)
        return TG_ERR_NULL_POINTER;
    *systemError = 0;
    if (!isValidTarget(*target, CallKind::Writing))
        return TG_ERR_TARGET;
    // The reset command takes no values from the caller.
    return deliver(*target, "Tgq4mon_DllResetprinter", resetCommand(), systemError);
}

}  // extern "C"
