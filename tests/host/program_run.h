// program_run.h - runs one of this build's programs (orrin-host,
// orrin-panel) with arguments, for the tests of what they answer: the exit
// status and what they printed.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orrin::test {

struct ProgramRun {
    int status = -1;  // -1 when it did not exit by itself
    std::string out, err;
};

inline ProgramRun run_program(const std::string& program, const std::vector<std::string>& args) {
    static int runs = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("orrin-run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::create_directories(dir);
    std::string command = "'" + program + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    const auto text = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text("out"), text("err")};
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace orrin::test
