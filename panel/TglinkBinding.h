// SPDX-License-Identifier: Apache-2.0
// TglinkBinding.h - the link library bound for the length of one command.
//
// Loads "TGLINK.dll" through the library loader (the program's own folder
// first) and looks up the functions the command needs; frees the library when
// the binding ends. A library or function that cannot be found ends the
// program: the library is freed, "DLLのオープンに失敗しました。" is shown and
// the process ends at once with exit status 0.
#pragma once

#include "link_binding.h"

class TglinkBinding {
public:
    enum class Use {
        Read,  // DllGetPrinterParam only
        Send,  // DllGetPrinterParam and the four setting functions
    };

    explicit TglinkBinding(Use use);

    const tgclient::LinkFunctions& functions() const { return m_binding.functions(); }

private:
    tgclient::LinkBinding m_binding;
};
