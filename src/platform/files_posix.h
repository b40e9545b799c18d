// Linux only: the fallback rename where the filesystem lacks RENAME_NOREPLACE, exposed for tests.
#pragma once

#include <string>

namespace yolt {

// link() then unlink(): fails when `to` exists, on folders, and on filesystems without hard links;
// when the old name cannot be removed the new link is removed again.
bool renameByLink(const std::string& from, const std::string& to);

}  // namespace yolt
