#pragma once
// Runs a piece of a test as a user without rights to the test's files: in a child process that,
// when the tests run as root, gives up root for the unprivileged "nobody" (root would be let in
// wherever a file's permissions say no).

#include <functional>
#include <optional>
#include <string>

namespace testsupport {

/// What `body` returned in the child, or nullopt when no unprivileged child could be had.
std::optional<std::string> as_other_user(const std::function<std::string()>& body);

}  // namespace testsupport
