/*
 * Holds texts that arrive from the core at run time as literals lupdate can extract, and looks
 * such a text up in the installed translators. The two functions meet only in the wording:
 * TranslateCoreText never consults the list. A text that differs from its entry by one letter or
 * full stop is another source text to Qt and stays English.
 */
#include "application/window/core-texts.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// QT_TRANSLATE_NOOP only marks a literal and leaves it unchanged, so the list is English in every
// language. The vector is built on the first call and lives until the program ends, so the
// reference may be kept.
const std::vector<const char*>& CoreTexts()
{
    // Kept by hand: a test checks it against what the core sends.
    static const std::vector<const char*> texts = {
        // cLoadCell::getInitializeStateString(), steps 0 to 20.
        QT_TRANSLATE_NOOP("MainWindow", "Sending load cell initial query"),
        QT_TRANSLATE_NOOP("MainWindow", "Waiting for load cell response"),
        QT_TRANSLATE_NOOP("MainWindow", "Sending id query"),
        QT_TRANSLATE_NOOP("MainWindow", "Waiting for id response"),
        QT_TRANSLATE_NOOP("MainWindow", "Load cell not found"),
        QT_TRANSLATE_NOOP("MainWindow", "Setting mode"),
        QT_TRANSLATE_NOOP("MainWindow", "Reading mode"),
        QT_TRANSLATE_NOOP("MainWindow", "Setting zero"),
        QT_TRANSLATE_NOOP("MainWindow", "Waiting zero response"),
        QT_TRANSLATE_NOOP("MainWindow", "Writing parameters"),
        QT_TRANSLATE_NOOP("MainWindow", "Setting units"),
        QT_TRANSLATE_NOOP("MainWindow", "Reading units response"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuring internal calibration"),
        QT_TRANSLATE_NOOP("MainWindow", "Waiting internal calibration response"),
        QT_TRANSLATE_NOOP("MainWindow", "Complete"),
        // The instrument manager's information texts (setUpdateInformationText).
        QT_TRANSLATE_NOOP("MainWindow", "Defaults loaded successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 1 saved successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 2 saved successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 3 saved successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 4 saved successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 1 loaded successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 2 loaded successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 3 loaded successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Configuration 4 loaded successfully"),
        QT_TRANSLATE_NOOP("MainWindow", "Nonvolatile backup success"),
        QT_TRANSLATE_NOOP("MainWindow", "Nonvolatile restore success"),
        QT_TRANSLATE_NOOP("MainWindow", "Sanitize success. Please reboot the instrument"),
    };
    return texts;
}

std::string TranslateCoreText(const std::string& text)
{
    // The lookup runs at each call, so a text already shown follows a language change only when it
    // is asked for again. c_str() makes the text end at its first null byte.
    return QCoreApplication::translate("MainWindow", text.c_str()).toUtf8().toStdString();
}
