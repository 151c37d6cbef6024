// SPDX-License-Identifier: Apache-2.0
#include "GuestSid.h"

// Two substring searches; an empty text matches neither, giving false.
bool IsGuestSid(std::string_view sidText) {
    return sidText.find("-501") != std::string_view::npos || sidText.find("-546") != std::string_view::npos;
}
