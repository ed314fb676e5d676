/*
 * Replaces the process with tarvo-cli-draw from the executable's own folder, passing it the
 * command's name and the arguments as they were read, so that only the drawing program needs Qt.
 * When the folder is unknown nothing is started and the error code stays ENOENT.
 */
#include "cli/DrawingCommands.h"

#include "cli/Console.h"
#include "model/ModuleFolder.h"
#include "model/SystemErrorText.h"
#include "model/TextCodec.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

const CliOption kOutputOption = {"output", "OUT", "書き出すファイル（必須）",
                                 "the file to write (required)", 'o'};

int StartDrawingProgram(const CliCommand& command, const CCommandLine& line) {
    const std::string folder = GetModuleFolder();
    const std::string program = folder + "tarvo-cli-draw";
    // Without the program's own folder the name would be looked up in the working folder.
    int code = ENOENT;
    if (!folder.empty()) {
        std::vector<std::string> args = {program, command.name};
        args.insert(args.end(), line.Arguments().begin(), line.Arguments().end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Buffered C output is flushed first, because execv discards this process's buffers.
        std::fflush(nullptr);
        execv(program.c_str(), argv.data());
        // execv returns only on failure, with the reason in errno.
        code = errno;
    }
    PrintError(program + ": 描画のプログラムを起動できません / cannot start the drawing program (" +
               EncodeUtf8(SystemErrorText(code)) + ")");
    return kExitError;
}
