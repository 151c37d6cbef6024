// SPDX-License-Identifier: Apache-2.0
// PrinterSimulator: what the printer does with each command, without any
// I/O. Set commands store their values so that a parameter read shows them;
// reset takes the stored values into use; the two read commands produce
// their answers, shaped by the faults that are switched on.
#pragma once

#include "answer_shaper.h"
#include "bytes.h"
#include "command_kind.h"
#include "fault.h"
#include "printer_state.h"

#include <string>
#include <vector>

namespace tgsim {

struct CommandOutcome {
    std::vector<AnswerPart> answer;  // empty for set commands and under no-answer
    bool stateChanged = false;
    std::string note;  // what the printer made of the command
};

class PrinterSimulator {
public:
    explicit PrinterSimulator(PrinterState state = {}, FaultSet faults = {});

    // `bytes` is the complete command as the parser delivered it, ESC
    // through LF; bytes of any other length are ignored.
    CommandOutcome handle(CommandKind kind, const Bytes& bytes);

    // What a newly accepted connection receives before any command: an
    // automatic status message under unsolicited-bytes, else nothing.
    Bytes greeting() const;

    bool hasFault(Fault fault) const { return m_faults.contains(fault); }
    const FaultSet& faults() const { return m_faults; }
    void addFault(Fault fault) { m_faults.insert(fault); }
    void clearFaults() { m_faults.clear(); }

    const PrinterState& state() const { return m_state; }
    // Return false (and change nothing) for a value out of range.
    bool setStatus(int status);
    bool setDipSwitch(int number, bool on);

private:
    CommandOutcome answerParameters() const;
    CommandOutcome storeAddress(Ipv4Bytes PrinterSettings::*field, const Bytes& bytes);
    CommandOutcome storeAddressFunction(const Bytes& bytes);
    CommandOutcome store(const PrinterSettings& updated, std::string note);

    PrinterState m_state;
    FaultSet m_faults;
};

}  // namespace tgsim
