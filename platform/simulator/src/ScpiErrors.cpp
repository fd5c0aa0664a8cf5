/*
 * Maps SCPI error numbers to texts by a linear search of a constant table. A number without a row
 * gets a generic text, not null, so callers can build strings from the result unchecked. The texts
 * are string literals and stay valid for the whole run.
 */
#include "ScpiErrors.h"

namespace r7320sim {

namespace {

struct ErrorText {
    int code;
    const char* text;
};

// Found by code, not by position, so the row order is free. A number added to ScpiError needs a
// row here too, or it reads as "Error".
constexpr ErrorText kErrorTexts[] = {
    {kScpiNoError, "No error"},
    {kScpiInvalidCharacter, "Invalid character"},
    {kScpiSyntaxError, "Syntax error"},
    {kScpiInvalidSeparator, "Invalid separator"},
    {kScpiDataTypeError, "Data type error"},
    {kScpiParameterNotAllowed, "Parameter not allowed"},
    {kScpiMissingParameter, "Missing parameter"},
    {kScpiMnemonicTooLong, "Program mnemonic too long"},
    {kScpiUndefinedHeader, "Undefined header"},
    {kScpiNumericDataError, "Numeric data error"},
    {kScpiInvalidCharacterInNumber, "Invalid character in number"},
    {kScpiExponentTooLarge, "Exponent too large"},
    {kScpiTooManyDigits, "Too many digits"},
    {kScpiInvalidSuffix, "Invalid suffix"},
    {kScpiSuffixTooLong, "Suffix too long"},
    {kScpiSuffixNotAllowed, "Suffix not allowed"},
    {kScpiCharacterDataTooLong, "Character data too long"},
    {kScpiInvalidStringData, "Invalid string data"},
    {kScpiBlockDataNotAllowed, "Block data not allowed"},
    {kScpiTriggerIgnored, "Trigger ignored"},
    {kScpiSettingsConflict, "Settings conflict"},
    {kScpiDataOutOfRange, "Data out of range"},
    {kScpiIllegalParameterValue, "Illegal parameter value"},
    {kScpiQueueOverflow, "Queue overflow"},
    {kScpiInputBufferOverrun, "Input buffer overrun"},
    {kScpiQueryInterrupted, "Query INTERRUPTED"},
};

} // namespace

// Gives the bare text: -410 gives "Query INTERRUPTED", and PopError adds the number and quotes.
const char* ScpiErrorText(int code)
{
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == code)
            return entry.text;
    }
    return "Error";
}

} // namespace r7320sim
