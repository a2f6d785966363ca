/*
 * Starts a program on Windows and waits for it. The input file and the two output files are opened
 * as inheritable handles and become the child's standard handles. The added environment entries
 * are set on this process itself, so the child inherits them. The command line is built from the
 * UTF-8 arguments by commandLine. When the inner block ends, the handles close and the environment
 * is put back, and only then are the output files read.
 */
#include "cli/run_program.h"

#include <fstream>
#include <iterator>

#include "platform/unique_handle_win.h"
#include "support/program_run_win.h"

namespace cadrelle::test {
namespace {

using detail::UniqueHandle;

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::wstring wide(const std::string& utf8)
{
    // The first call counts the UTF-16 units needed and the second fills a string of that size; an
    // empty input gives an empty string.
    const int units = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), units);
    return text;
}

std::string utf8Of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    // u8string holds char8_t, so its bytes are reinterpreted as char to join the other UTF-8
    // arguments.
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// Sets environment entries for the programs that this one starts, and puts the old values back when it goes.
class EnvironmentForChild {
public:
    explicit EnvironmentForChild(const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries) {
            const std::size_t equals = entry.find('=');
            const std::wstring name = wide(entry.substr(0, equals));
            // 32767 characters is the largest value a Windows environment variable holds, so one
            // read always fits. The returned length excludes the terminator and trims the buffer
            // to the value.
            std::wstring old(32767, L'\0');
            const DWORD length = ::GetEnvironmentVariableW(name.c_str(), old.data(), static_cast<DWORD>(old.size()));
            old.resize(length);
            // A length of 0 counts as absent, and for an absent variable the destructor passes
            // null, which deletes it instead of setting it.
            saved_.push_back({name, old, length > 0});
            ::SetEnvironmentVariableW(name.c_str(), wide(entry.substr(equals + 1)).c_str());
        }
    }
    ~EnvironmentForChild()
    {
        for (const Saved& variable : saved_)
            ::SetEnvironmentVariableW(variable.name.c_str(), variable.existed ? variable.value.c_str() : nullptr);
    }
    EnvironmentForChild(const EnvironmentForChild&) = delete;
    EnvironmentForChild& operator=(const EnvironmentForChild&) = delete;

private:
    struct Saved {
        std::wstring name;
        std::wstring value;
        bool existed;
    };
    std::vector<Saved> saved_;
};

UniqueHandle inheritable(const std::filesystem::path& path, DWORD access, DWORD disposition)
{
    // bInheritHandle TRUE, together with the inherit flag given to CreateProcessW, lets the child
    // use these handles. The share flags let the files be opened elsewhere while they are held.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return UniqueHandle(::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
}

} // namespace

std::filesystem::path cliProgram()
{
    // Every program of the build lies in one folder, beside its DLLs.
    return std::filesystem::path(thisProgram()).parent_path() / "cadrelle-cli.exe";
}

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, const std::vector<std::string>& environment,
                      const std::filesystem::path& input)
{
    const std::filesystem::path outPath = scratch / "program.out";
    const std::filesystem::path errPath = scratch / "program.err";
    ProgramRun run{-1, {}, {}};
    {
        // NUL is the Windows null device, so a run with no input reads end of file at once.
        const UniqueHandle in = inheritable(input.empty() ? L"NUL" : input, GENERIC_READ, OPEN_EXISTING);
        const UniqueHandle out = inheritable(outPath, GENERIC_WRITE, CREATE_ALWAYS);
        const UniqueHandle err = inheritable(errPath, GENERIC_WRITE, CREATE_ALWAYS);
        const EnvironmentForChild childEnvironment(environment);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in.get();
        startup.hStdOutput = out.get();
        startup.hStdError = err.get();
        std::vector<std::string> all = {utf8Of(program)};
        all.insert(all.end(), arguments.begin(), arguments.end());
        // CreateProcessW may write into its command line, so it is given the mutable buffer of
        // line.
        std::wstring line = wide(commandLine(all));
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                              &started))
            return run;
        const UniqueHandle process(started.hProcess);
        const UniqueHandle thread(started.hThread);
        ::WaitForSingleObject(process.get(), INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(process.get(), &code);
        // The DWORD code is cast to int, so codes above INT_MAX come out negative.
        run.exitCode = static_cast<int>(code);
    }
    run.out = readText(outPath);
    run.err = readText(errPath);
    return run;
}

} // namespace cadrelle::test
