/*
 * Starts a program with posix_spawn and waits for it. Its standard input comes from the named file
 * or /dev/null, and its output and errors go to two files in scratch, which are read back once it
 * has ended. The child's environment is this process's environ merged by name with the added
 * entries, so the child gets them sorted by name. The argument and environment strings must
 * outlive the spawn, because the pointer arrays handed to it point into their buffers.
 */
#include "cli/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <map>

extern char** environ;

namespace cadrelle::test {
namespace {

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& added)
{
    std::map<std::string, std::string> byName;
    // The name is the text before the first '='. Added entries are put after environ's, so an
    // added PATH=... replaces the inherited PATH.
    auto put = [&](const std::string& entry) { byName[entry.substr(0, entry.find('='))] = entry; };
    for (char** entry = environ; *entry != nullptr; ++entry)
        put(*entry);
    for (const std::string& entry : added)
        put(entry);
    std::vector<std::string> merged;
    for (auto& [name, entry] : byName)
        merged.push_back(entry);
    return merged;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    // These point into each string's buffer and stay valid only while texts lives unchanged; the
    // closing null is what posix_spawn needs to find the end.
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::filesystem::path cliProgram()
{
    return CADRELLE_CLI_PROGRAM;
}

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, const std::vector<std::string>& environment,
                      const std::filesystem::path& input)
{
    const std::filesystem::path out = scratch / "program.out";
    const std::filesystem::path err = scratch / "program.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC keeps a longer output from an earlier run in the same scratch folder from lingering
    // after the new one.
    posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = mergedEnvironment(environment);
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program.c_str(), &actions, nullptr, pointersTo(argv).data(), pointersTo(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return {-1, {}, {}};
    int status = 0;
    // Waits again when a signal interrupts waitpid.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(out), readText(err)};
}

} // namespace cadrelle::test
