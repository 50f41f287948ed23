/*
 * Maps each MessageId to a title kind and an English text through one static table, and builds
 * EngineMessage values from it. EntryOf scans the table for the identifier and falls back on the
 * None row, so an identifier with no row behaves like None's row. QT_TRANSLATE_NOOP only marks the
 * strings for the translation tools and leaves them as plain English, so every EngineMessage holds
 * untranslated forms; translating is left to the caller, in the context these markers name.
 */
#include "genetics/enginemessage.h"

#include <QtGlobal>

namespace {

// One table row: the identifier, which of the two box titles it uses, and the English text that
// the detail is appended to.
struct Entry {
    MessageId id;
    MessageTitle title;
    const char* text;
};

// Every message of the Punnett calculation: its title and its English text. The texts are
// translated in the Punnett page's context, where the translation files keep them.
const Entry entries[] = {
    {MessageId::None, MessageTitle::Page, ""},
    {MessageId::FirstParentUnsplit, MessageTitle::Variant,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Exception in first parent genotype: ")},
    {MessageId::SecondParentUnsplit, MessageTitle::Variant,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Exception in second parent genotype: ")},
    {MessageId::BlockUnbuilt, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Exception in this genes: ")},
    {MessageId::WrongSyntax, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Wrong syntax: ")},
    {MessageId::GenesNumberDiffers, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Numbers genes in genotypes is not equale ")},
    {MessageId::WrongDistance, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Wrong distance in: ")},
    {MessageId::DataIsWrong, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot initialize! Data is wrong!")},
    {MessageId::TooManyToPrint, MessageTitle::Variant,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator",
                       "Programm cannot print data because number of unique objects more then 2147483647")},
    {MessageId::TooManyToSave, MessageTitle::Variant,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator",
                       "Programm cannot save data because number of unique objects more then 2147483647")},
    {MessageId::CannotReadFile, MessageTitle::Variant,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot read file: ")},
    // naming the trait phenotypes failed
    {MessageId::CannotFillPhenotypes, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot fill phenotypes array!")},
    {MessageId::OutOfMemory, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot allocate mamory")},
    {MessageId::CannotPrintObjects, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot print objects!")},
    {MessageId::CannotSimulateObjects, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot generate objects random statistics!")},
    {MessageId::CannotPrintPhenotypes, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot print phenotypes!")},
    {MessageId::CannotSimulatePhenotypes, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot generate phenotypes random statistics!")},
    {MessageId::ObjectNotFound, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot find this object!")},
    {MessageId::PhenotypeNotFound, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Cannot find this phenotype!")},
    {MessageId::SquareTooLarge, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator",
                       "The Punnett square has more than 2147483647 cells and cannot be drawn")},
    {MessageId::SquareTooManyToName, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator",
                       "The Punnett square cannot be coloured by traits phenotypes of more than 4194304 results")},
    {MessageId::UnexpectedError, MessageTitle::Page,
     QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Unexpected error")},
};

// A linear scan in table order: the first row with a matching id wins, so a later duplicate row
// would never be reached. An id with no row returns the None row.
const Entry& EntryOf(MessageId id) {
    for (const Entry& entry : entries)
        if (entry.id == id)
            return entry;
    return entries[0];
}

} // namespace

namespace EngineMessages {

// Only Variant returns the other spelling; Page breaks out to the shared return, which also
// catches any value outside the enum.
const char* titleSource(MessageTitle title) {
    switch (title) {
    case MessageTitle::Variant:
        return QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Punnett Squre Calculator");
    case MessageTitle::Page:
        break;
    }
    return QT_TRANSLATE_NOOP("PunnettSquareCalculator", "Punnett Square Calculator");
}

MessageTitle titleOf(MessageId id) {
    return EntryOf(id).title;
}

const char* textSource(MessageId id) {
    return EntryOf(id).text;
}

} // namespace EngineMessages

// For None the constructor stops early, keeping the detail but leaving title and text empty;
// equality looks only at id and detail, so it ignores these filled strings. The detail follows the
// fixed text directly, e.g. WrongSyntax with detail "Aa" gives the text "Wrong syntax: Aa".
EngineMessage::EngineMessage(MessageId id, const QString& detail) : id(id), detail(detail) {
    if (id == MessageId::None)
        return;
    title = QLatin1String(EngineMessages::titleSource(EngineMessages::titleOf(id)));
    text = QLatin1String(EngineMessages::textSource(id)) + detail;
}
