/*
 * Lists each command once; the dispatcher and help text iterate this list.
 */
#include "cli/Command.h"

const std::vector<const CliCommand*>& AllCommands() {
    static const std::vector<const CliCommand*> commands = {
        &kSheetCommand, &kCheckCommand, &kResaveCommand, &kPngCommand,
        &kPdfCommand,   &kTableCommand, &kDesignCommand,
    };
    return commands;
}
