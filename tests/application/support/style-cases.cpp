/*
 * Holds the expected look of each style sheet case and builds the widget that should show it. A
 * case from StyleCases goes to BuildStyleCaseWidget, and its index in the table goes to
 * StyleCaseGeometry for a cell on the screen. The table's order therefore decides the layout: a
 * case inserted in the middle moves all later ones by one cell.
 */
#include "tests/application/support/style-cases.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace
{
// A default QColor is invalid, which isValid() tells apart from BLACK although both have zero
// channels. It stands where a case names no colour.
const QColor NONE;
const QColor WHITE(255, 255, 255);
const QColor BLACK(0, 0, 0);
// Shared by FieldApp, LabelApp, the disabled ButtonApp cases and several flat ones, so a change of
// this background is made once.
const QColor APP(16, 16, 80);
const QColor KEYBOARD(64, 128, 208);
const QColor STABLE(64, 192, 64);
} // namespace

// Top and bottom are the background colours near the two borders. A gradient has two values and a
// flat background repeats one: ButtonInput runs from 96 down to 32, ButtonInputChecked swaps the
// two, and ButtonInputDisabled has BLACK twice with no text colour. The name can differ from the
// Tag words, since checked and disabled variants reuse the Tag of their base style. The table is
// built on the first call and lives until the program ends, so references to its cases stay valid.
const std::vector<sStyleCase>& StyleCases()
{
    using W = eStyleWidget;
    using P = eTextPlace;
    // name, Tag words, widget, checked, enabled, top, bottom, text, where the text sits.
    static const std::vector<sStyleCase> cases = {
        {"ButtonInput", {"ButtonInput"}, W::BUTTON, false, true, {96, 96, 96}, {32, 32, 32}, WHITE, P::CENTRE},
        {"ButtonInputJustifyLeft",
         {"ButtonInput", "JustifyLeft"},
         W::BUTTON,
         false,
         true,
         {96, 96, 96},
         {32, 32, 32},
         WHITE,
         P::LEFT},
        {"ButtonInputChecked", {"ButtonInput"}, W::BUTTON, true, true, {32, 32, 32}, {96, 96, 96}, WHITE, P::CENTRE},
        {"ButtonInputDisabled", {"ButtonInput"}, W::BUTTON, false, false, BLACK, BLACK, NONE, P::ANY},
        {"ButtonInputGreyed",
         {"ButtonInputGreyed"},
         W::BUTTON,
         false,
         true,
         {160, 160, 160},
         {96, 96, 96},
         {43, 43, 43},
         P::CENTRE},
        {"ButtonInputAlert",
         {"ButtonInputAlert"},
         W::BUTTON,
         false,
         true,
         {160, 96, 64},
         {96, 32, 0},
         WHITE,
         P::CENTRE},
        {"ButtonApp", {"ButtonApp"}, W::BUTTON, false, true, {96, 96, 160}, {32, 32, 96}, WHITE, P::CENTRE},
        {"ButtonAppChecked", {"ButtonApp"}, W::BUTTON, true, true, {32, 32, 96}, {96, 96, 160}, WHITE, P::CENTRE},
        {"ButtonAppDisabled", {"ButtonApp"}, W::BUTTON, false, false, APP, APP, NONE, P::ANY},
        {"ButtonAppPending",
         {"ButtonAppPending"},
         W::BUTTON,
         false,
         true,
         {160, 96, 96},
         {96, 32, 32},
         WHITE,
         P::CENTRE},
        {"ButtonAppPendingDisabled", {"ButtonAppPending"}, W::BUTTON, false, false, APP, APP, NONE, P::ANY},
        {"ButtonAppAccepted", {"ButtonAppAccepted"}, W::BUTTON, false, true, APP, APP, {128, 255, 128}, P::CENTRE},
        {"ButtonAppStable",
         {"ButtonAppStable"},
         W::BUTTON,
         false,
         true,
         {96, 96, 160},
         {32, 32, 96},
         STABLE,
         P::CENTRE},
        {"ButtonAppAlert", {"ButtonAppAlert"}, W::BUTTON, false, true, {160, 96, 64}, {96, 32, 0}, WHITE, P::CENTRE},
        {"ButtonAppAlertFlatBordered",
         {"ButtonAppAlertFlatBordered"},
         W::BUTTON,
         false,
         true,
         {128, 64, 32},
         {128, 64, 32},
         WHITE,
         P::CENTRE},
        {"ButtonAppTareChecked",
         {"ButtonAppTare"},
         W::BUTTON,
         true,
         true,
         {96, 96, 32},
         {160, 160, 96},
         WHITE,
         P::CENTRE},
        {"ButtonAppGreyed",
         {"ButtonAppGreyed"},
         W::BUTTON,
         false,
         true,
         {160, 160, 160},
         {96, 96, 96},
         WHITE,
         P::CENTRE},
        {"ButtonAppFlat", {"ButtonAppFlat"}, W::BUTTON, false, true, APP, APP, WHITE, P::CENTRE},
        {"ButtonAppFlatStable", {"ButtonAppFlatStable"}, W::BUTTON, false, true, APP, APP, STABLE, P::CENTRE},
        {"ButtonAppFlatGreyedBordered",
         {"ButtonAppFlatGreyedBordered"},
         W::BUTTON,
         false,
         true,
         {160, 160, 160},
         {160, 160, 160},
         WHITE,
         P::CENTRE},
        {"ButtonAppFlatBlackBackground",
         {"ButtonAppFlatBlackBackground"},
         W::BUTTON,
         false,
         true,
         BLACK,
         BLACK,
         WHITE,
         P::CENTRE},
        {"ButtonAppFlatBordered", {"ButtonAppFlatBordered"}, W::BUTTON, false, true, APP, APP, WHITE, P::CENTRE},
        {"ButtonAppFlatBorderedWhite",
         {"ButtonAppFlatBorderedWhite"},
         W::BUTTON,
         false,
         true,
         APP,
         APP,
         WHITE,
         P::CENTRE},
        {"ButtonAppEmulated",
         {"ButtonAppEmulated"},
         W::BUTTON,
         false,
         true,
         {160, 160, 96},
         {96, 96, 32},
         WHITE,
         P::CENTRE},
        {"LabelKeyboardEdit", {"LabelKeyboardEdit"}, W::LABEL, false, true, KEYBOARD, KEYBOARD, WHITE, P::ANY},
        {"LabelKeyboardError", {"LabelKeyboardError"}, W::LABEL, false, true, KEYBOARD, KEYBOARD, {192, 32, 0}, P::ANY},
        {"LabelApp", {"LabelApp"}, W::LABEL, false, true, APP, APP, WHITE, P::ANY},
        {"LabelAppGreyed", {"LabelAppGreyed"}, W::LABEL, false, true, {96, 96, 96}, {96, 96, 96}, WHITE, P::ANY},
        {"LabelAppRed", {"LabelAppRed"}, W::LABEL, false, true, NONE, NONE, {255, 0, 0}, P::ANY},
        {"LabelStable", {"LabelStable"}, W::LABEL, false, true, NONE, NONE, {0, 128, 0}, P::ANY},
        {"LabelUnstable", {"LabelUnstable"}, W::LABEL, false, true, NONE, NONE, WHITE, P::ANY},
        {"LabelProblem", {"LabelProblem"}, W::LABEL, false, true, NONE, NONE, {128, 128, 128}, P::ANY},
        {"LabelOverrange", {"LabelOverrange"}, W::LABEL, false, true, NONE, NONE, {255, 0, 0}, P::ANY},
        {"Bargraph", {"Bargraph"}, W::LABEL, false, true, WHITE, WHITE, NONE, P::ANY},
        {"PlainLabel", {}, W::LABEL, false, true, NONE, NONE, WHITE, P::ANY},
        {"FieldApp", {"FieldApp"}, W::FRAME, false, true, APP, APP, NONE, P::ANY},
        // By object name, as the main window's desktop.
        {"Desktop", {}, W::FRAME, false, true, BLACK, BLACK, NONE, P::ANY},
    };
    return cases;
}

// The caption of the button and label cases; frames carry no text.
const char* StyleCaseText()
{
    return "HH";
}

// The widget is returned without a parent, so the caller has to own it or give it one. Name, Tag
// and state are all set before it is first shown, because Qt does not restyle a widget by itself
// when a dynamic property changes after polishing.
QWidget* BuildStyleCaseWidget(const sStyleCase& styleCase)
{
    QWidget* widget = nullptr;
    switch (styleCase.widget)
    {
    case eStyleWidget::BUTTON:
    {
        auto* button = new QPushButton(QString::fromLatin1(StyleCaseText()));
        // This has to precede setChecked, which does nothing on a button that is not checkable.
        // Unchecked cases stay uncheckable.
        button->setCheckable(styleCase.checked);
        button->setChecked(styleCase.checked);
        widget = button;
        break;
    }
    case eStyleWidget::LABEL:
        widget = new QLabel(QString::fromLatin1(StyleCaseText()));
        break;
    case eStyleWidget::FRAME:
        widget = new QFrame;
        break;
    }
    // The Desktop case has no Tag and is matched by this name alone.
    widget->setObjectName(QString::fromLatin1(styleCase.name));
    // Without words the property stays unset, so PlainLabel shows what a label gets when no Tag
    // rule applies.
    if (!styleCase.tags.isEmpty())
        widget->setProperty("Tag", styleCase.tags);
    widget->setEnabled(styleCase.enabled);
    widget->setFont(QFont(QStringLiteral("DejaVu Sans"), 18, QFont::Bold));
    return widget;
}

// Index 8 gives column 2 and row 1, so x is 8 + 2 * 132 = 272 and y is 8 + 64 = 72. The last of
// the 37 cases, index 36, opens the seventh row at x 8, y 392. That row has room up to index 41;
// index 42 would start an eighth row at y 456.
QRect StyleCaseGeometry(size_t index)
{
    // Six columns of 124x56 cells with 8 px between them: seven rows fill the screen.
    const int column = static_cast<int>(index % 6);
    const int row = static_cast<int>(index / 6);
    return {8 + column * 132, 8 + row * 64, 124, 56};
}
