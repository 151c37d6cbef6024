// SPDX-License-Identifier: Apache-2.0
#include "printer_discovery.h"

#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace spool {
namespace {

// sysfs shows every attribute file as 4096 bytes long; a device ID is
// shorter.
constexpr std::uint64_t kMaxAttributeFile = 4096;
// Every simulator socket gets this fixed ID, and it passes namesT410.
constexpr std::string_view kSocketDeviceId = "MFG:KVT;MDL:Tagstamper T410;CMD:PWGRaster;";

bool equalNoCase(std::string_view a, std::string_view b) {
    // Lengths are compared first, so std::equal never reads past b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char keeps tolower defined for bytes above 127.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a narrower view into the caller's text, so the text must outlive the result.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string quotable(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        // Each offending character becomes one blank, so the length is kept and no field can end
        // its quotes early.
        if (c == '"' || c == '\\' || std::iscntrl(static_cast<unsigned char>(c)))
            c = ' ';
    }
    return clean;
}

}  // namespace

std::string deviceIdField(std::string_view deviceId, std::string_view key) {
    // "MFG" also matches "MANUFACTURER" and "MDL" also matches "MODEL"; any other key matches only
    // itself.
    const std::string_view longKey = equalNoCase(key, "MFG")   ? "MANUFACTURER"
                                     : equalNoCase(key, "MDL") ? "MODEL"
                                                               : key;
    while (!deviceId.empty()) {
        // Without a ';', find returns npos and the min takes the rest of the text as the last
        // pair.
        const std::size_t end = std::min(deviceId.find(';'), deviceId.size());
        const std::string_view pair = deviceId.substr(0, end);
        // Skips the pair and its ';', clamped so the last pair without a ';' empties the view.
        deviceId.remove_prefix(std::min(end + 1, deviceId.size()));
        const std::size_t colon = pair.find(':');
        // A piece without a colon is skipped, such as the empty one after a trailing ';'.
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = trimmed(pair.substr(0, colon));
        // The first matching pair wins: for "MANUFACTURER:KVT;MDL: Tagstamper T410 ;" with key
        // "MFG", the result is "KVT", and "MDL" gives "Tagstamper T410".
        if (equalNoCase(name, key) || equalNoCase(name, longKey))
            return std::string(trimmed(pair.substr(colon + 1)));
    }
    return {};
}

bool namesT410(std::string_view deviceId) {
    constexpr std::string_view kFamily = "Tagstamper T410";
    const std::string model = deviceIdField(deviceId, "MDL");
    // This is a prefix match, so longer model names of the family pass; the size test keeps substr
    // within a shorter model.
    return equalNoCase(deviceIdField(deviceId, "MFG"), "KVT") && model.size() >= kFamily.size() &&
           equalNoCase(std::string_view(model).substr(0, kFamily.size()), kFamily);
}

std::vector<FoundPrinter> findUsbPrinters(const std::filesystem::path& usbmiscClass) {
    std::vector<FoundPrinter> printers;
    std::error_code error;
    // The error_code form means a missing or unreadable folder gives an empty list instead of
    // throwing at the start.
    for (const auto& entry : std::filesystem::directory_iterator(usbmiscClass, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("lp"))
            continue;
        FileDescriptor file;
        std::string deviceId;
        // An entry is skipped if its attribute file cannot be opened or read, or if its ID does
        // not name a T410.
        if (openRegularFile(entry.path() / "device/ieee1284_id", O_RDONLY, kMaxAttributeFile, file) != 0 ||
            readOpenedFile(file.get(), kMaxAttributeFile, deviceId) != 0 || !namesT410(trimmed(deviceId))) {
            continue;
        }
        const std::string id(trimmed(deviceId));
        const std::string model = deviceIdField(id, "MFG") + " " + deviceIdField(id, "MDL");
        // For example, lp0 gives "tg410:/dev/usb/lp0" and "KVT Tagstamper T410" as the make and
        // model.
        printers.push_back({"tg410:/dev/usb/" + name, model, model + " USB (" + name + ")", id});
    }
    // Directory order is unspecified, so the list is sorted by URI string; this is a plain text
    // order, so lp10 comes before lp2.
    std::sort(printers.begin(), printers.end(),
              [](const FoundPrinter& a, const FoundPrinter& b) { return a.uri < b.uri; });
    return printers;
}

std::vector<FoundPrinter> findDeviceSockets(std::string_view list) {
    std::vector<FoundPrinter> printers;
    while (!list.empty()) {
        // Split as in deviceIdField. An empty entry, as from "::", gives an empty path, which the
        // '/' test rejects.
        const std::size_t end = std::min(list.find(':'), list.size());
        const std::string path(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
        struct stat status {};
        // stat follows links, so a link to a socket is listed under the link's path.
        if (path.starts_with('/') && ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            printers.push_back({"tg410:" + path, "KVT Tagstamper T410",
                                "KVT Tagstamper T410 simulator (" + path + ")",
                                std::string(kSocketDeviceId)});
        }
    }
    return printers;
}

std::string discoveryLine(const FoundPrinter& printer) {
    // The URI is cleaned too, though it is the one field not in quotes; the last field is always
    // empty.
    return "direct " + quotable(printer.uri) + " \"" + quotable(printer.makeAndModel) + "\" \"" +
           quotable(printer.info) + "\" \"" + quotable(printer.deviceId) + "\" \"\"";
}

}  // namespace spool
