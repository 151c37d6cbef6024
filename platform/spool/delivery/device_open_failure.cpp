// SPDX-License-Identifier: Apache-2.0
#include "device_open_failure.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace spool {

std::string deviceOpenFailure(const std::string& path, int error, const std::string& group) {
    std::string text =
        "cannot open the printer device " + path + ": " + std::generic_category().message(error) + ".";
    switch (error) {
        case EACCES:
        case EPERM: {
            // Joining the superuser's group would grant far more than the
            // printer: for a device of that group only the administrator can help.
            if (group == "root")
                return text +
                       " This user needs read and write access to it; ask the administrator to give it,"
                       " for example by handing the device to group lp.";
            const std::string owner = group.empty() ? "lp" : group;
            return text + " This user needs read and write access to it: add the user to group " + owner +
                   " (sudo usermod -aG " + owner + " \"$USER\") and log in again.";
        }
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return text + " Is the printer connected and switched on?";
        case EBUSY:
            return text + " Another program is using the printer.";
        default:
            return text;
    }
}

std::string deviceGroup(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    // The group database is read only here, on a failed delivery.
    const group* entry = ::getgrgid(status.st_gid);
    return entry != nullptr && entry->gr_name != nullptr ? std::string(entry->gr_name) : std::string();
}

}  // namespace spool
