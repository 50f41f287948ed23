#pragma once
#include <QString>

// The messages of the Punnett calculation, as values: an identifier and, for the texts that
// name what went wrong, a detail appended to the text. One table (enginemessage.cpp) gives
// each identifier its title and its English text, both marked for translation in the
// context of the Punnett page ("PunnettSquareCalculator"): the page shows them translated,
// the `punnett` tool prints them as they are ("TITLE: TEXT").

// The titles of the message boxes; the variant one is spelt "Squre" as the program has it.
enum class MessageTitle {
    Page,    // "Punnett Square Calculator"
    Variant, // "Punnett Squre Calculator"
};

enum class MessageId {
    None, // no message: empty title and text
    // A parent text that cannot be cut into gene blocks; the detail is the text.
    FirstParentUnsplit,
    SecondParentUnsplit,
    // A gene block whose model cannot be built; the detail is both blocks' texts.
    BlockUnbuilt,
    // The engine's exceptions (their Message()): the detail is theirs.
    WrongSyntax,
    GenesNumberDiffers,
    WrongDistance,
    DataIsWrong, // the calculation cannot be prepared
    // More combined results than the table lists (2147483647).
    TooManyToPrint,
    TooManyToSave,
    CannotReadFile, // the detail is the path, a space and the system's reason
    CannotFillPhenotypes,
    OutOfMemory,
    // The result lines failed while they were listed or written.
    CannotPrintObjects,
    CannotSimulateObjects,
    CannotPrintPhenotypes,
    CannotSimulatePhenotypes,
    ObjectNotFound,
    PhenotypeNotFound,
    // The Punnett square has more cells than it draws (2147483647).
    SquareTooLarge,
    // Trait-phenotype colours of a square whose results are too many to name (4194304).
    SquareTooManyToName,
    UnexpectedError, // the last identifier
};

namespace EngineMessages {

// The translation context of the titles and texts.
constexpr const char* context = "PunnettSquareCalculator";

// The English title and text of an identifier (empty for None).
const char* titleSource(MessageTitle title);
MessageTitle titleOf(MessageId id);
const char* textSource(MessageId id);

} // namespace EngineMessages

// One message for the user. title and text are the English forms the tool prints (the text
// with the detail appended), filled from the table when the message is made.
struct EngineMessage {
    EngineMessage() = default;
    explicit EngineMessage(MessageId id, const QString& detail = QString());

    MessageId id = MessageId::None;
    QString detail;
    QString title;
    QString text;
};
inline bool operator==(const EngineMessage& a, const EngineMessage& b) {
    return a.id == b.id && a.detail == b.detail;
}
