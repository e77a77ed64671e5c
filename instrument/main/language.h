#pragma once
// The user-interface languages. The numbers are fixed: they are stored under LOCALE.
namespace Ui
{
enum eLanguage : unsigned
{
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_ENGLISH_CA = 1,
    LANGUAGE_ENGLISH_UK = 2,
    LANGUAGE_GERMAN = 3,
    LANGUAGE_FRENCH = 4,
    LANGUAGE_FRENCH_CA = 5,
    LANGUAGE_SPANISH = 6,
    LANGUAGE_SPANISH_LA = 7,
    LANGUAGE_ITALIAN = 8,
    LANGUAGE_PORTUGUESE = 9,
    LANGUAGE_PORTUGUESE_BR = 10,
    LANGUAGE_POLISH = 11,
    LANGUAGE_RUSSIAN = 12,
    LANGUAGE_CHINESE = 13,
    LANGUAGE_KOREAN = 14,
    LANGUAGE_JAPANESE = 15,
    LANGUAGE_COUNT = 16
};
} // namespace Ui
