// SCPI error and event numbers with their standard texts.
#ifndef R7320SIM_SCPIERRORS_H
#define R7320SIM_SCPIERRORS_H

namespace r7320sim {

enum ScpiError : int {
    kScpiNoError = 0,
    kScpiInvalidCharacter = -101,
    kScpiSyntaxError = -102,
    kScpiInvalidSeparator = -103,
    kScpiDataTypeError = -104,
    kScpiParameterNotAllowed = -108,
    kScpiMissingParameter = -109,
    kScpiMnemonicTooLong = -112,
    kScpiUndefinedHeader = -113,
    kScpiNumericDataError = -120,
    kScpiInvalidCharacterInNumber = -121,
    kScpiExponentTooLarge = -123,
    kScpiTooManyDigits = -124,
    kScpiInvalidSuffix = -131,
    kScpiSuffixTooLong = -134,
    kScpiSuffixNotAllowed = -138,
    kScpiCharacterDataTooLong = -144,
    kScpiInvalidStringData = -151,
    kScpiBlockDataNotAllowed = -168,
    kScpiTriggerIgnored = -211,
    kScpiSettingsConflict = -221,
    kScpiDataOutOfRange = -222,
    kScpiIllegalParameterValue = -224,
    kScpiQueueOverflow = -350,
    kScpiInputBufferOverrun = -363,
    kScpiQueryInterrupted = -410,
};

// The standard text of an error number ("Data out of range"), or "Error" for a number
// outside the table.
const char* ScpiErrorText(int code);

// Command errors (-100 to -199) make the parser drop the rest of the program message.
constexpr bool IsScpiCommandError(int code) { return code <= -100 && code > -200; }

} // namespace r7320sim

#endif
