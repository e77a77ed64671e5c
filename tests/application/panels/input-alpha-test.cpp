// The alphanumeric keyboard as a user meets it: keys found by the face they show, clicked with QTest, the edit line read as shown and
// the texts handed over on Enter recorded.
#include "application/panels/input-alpha.h"
#include "tests/application/support/button-faces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// Clicks the keys of one InputAlpha panel and compares its faces, edit line and signals with
// literal expectations. Tests normally begin with Open, which sets entry, kind and length through
// static calls and then redraws and shows the panel. Type and Key look buttons up by the face
// shown at that moment, so Shift changes which faces can be found. Texts from new_keyboard_value
// collect in handedOver and panel requests in inputsAsked. Entry and Shift state can outlast a
// case, so looping tests reset what they depend on.
class InputAlphaTest : public ::testing::Test
{
protected:
    InputAlphaTest()
    {
        // The signal passes its text by reference; push_back keeps a copy, so the record does not
        // change with the sender's string.
        QObject::connect(&panel, &InputAlpha::new_keyboard_value,
                         [this](std::string& text) { handedOver.push_back(text); });
        QObject::connect(&panel, &InputAlpha::change_input, [this](Ui::eInput input) { inputsAsked.push_back(input); });
    }

    // The calling protocol of a screen that asks for a text, then the window's showing.
    void Open(Ui::eAlphaKeyboardType kind, unsigned length)
    {
        // The static setters do not redraw anything, so update_text has to follow them to bring
        // the new kind to the keys. Showing the panel matters too: Qt reports the children of a
        // hidden widget as not visible, and Key would then find nothing.
        InputAlpha::clear();
        InputAlpha::set_type(kind);
        InputAlpha::set_edit_length(length);
        panel.update_text();
        panel.show();
    }

    std::vector<QAbstractButton*> VisibleButtons()
    {
        std::vector<QAbstractButton*> buttons;
        // The search goes down through all nested children, so it also reaches hidden keys;
        // isVisible filters out those the current kind does not offer.
        for (QAbstractButton* button : panel.findChildren<QAbstractButton*>())
            if (button->isVisible())
                buttons.push_back(button);
        return buttons;
    }

    // The visible key showing the face; "Space" is the space bar, which shows none.
    QAbstractButton* Key(const QString& face)
    {
        if (face == QLatin1String("Space"))
        {
            auto* bar = panel.findChild<QAbstractButton*>(QStringLiteral("buttonSpace"));
            // Null also stands for a bar that exists but is hidden, so a test can use Key to ask
            // whether a key is offered.
            return bar != nullptr && bar->isVisible() ? bar : nullptr;
        }
        return VisibleButtonShowing(&panel, face);
    }

    // Clicks the keys by face; false when one is not offered.
    bool Type(const std::vector<std::string>& faces)
    {
        // Each key is looked up just before its click because the click before may have changed
        // the faces: in {"Shift", "H"} no key shows "H" until Shift has been pressed.
        for (const std::string& face : faces)
        {
            QAbstractButton* key = Key(QString::fromStdString(face));
            if (key == nullptr)
            {
                // ADD_FAILURE records the failure without leaving the function; the false result
                // lets the caller stop through ASSERT_TRUE. Keys earlier in the list have been
                // clicked by then.
                ADD_FAILURE() << "no key shows " << face;
                return false;
            }
            QTest::mouseClick(key, Qt::LeftButton);
        }
        return true;
    }

    QString Shown() { return panel.findChild<QLabel*>(QStringLiteral("labelEdit"))->text(); }

    // The character keys' faces as the user sees them, one text per row from top to bottom, each
    // left to right (the rows lie between the edit line and the bottom line).
    std::vector<std::string> Rows()
    {
        // Ordered maps, first by y and then by x, do the sorting, so the order in which
        // findChildren returns the buttons does not matter. Keys belong to one row only if their y
        // is exactly equal.
        std::map<int, std::map<int, QString>> rows;
        for (QAbstractButton* button : VisibleButtons())
        {
            // A button's own position is relative to its parent, so mapTo converts it to panel
            // coordinates, in which rows can be compared.
            const QPoint at = button->mapTo(&panel, QPoint(0, 0));
            if (at.y() >= 70 && at.y() < 376)
                rows[at.y()][at.x()] = ShownFace(button);
        }
        std::vector<std::string> texts;
        for (const auto& row : rows)
        {
            QString text;
            for (const auto& key : row.second)
                text += key.second;
            texts.push_back(text.toStdString());
        }
        return texts;
    }

    InputAlpha panel;
    // GoogleTest builds a new fixture for each test, so this starts empty; a test that loops over
    // cases clears it itself.
    std::vector<std::string> handedOver;
    std::vector<Ui::eInput> inputsAsked;
};

struct sTyping
{
    const char* name;
    Ui::eAlphaKeyboardType kind;
    unsigned length;
    // Faces as they read at the moment of each click, so capitals and symbols on the full kind
    // come after "Shift".
    std::vector<std::string> keys;
    // Expected twice: on the edit line before Enter and in the signal after it.
    std::string handedOver;
};

// Runs each case through typing, a look at the edit line, and Enter, on the same panel.
TEST_F(InputAlphaTest, KeySequencesHandOverWhatTheFacesShow)
{
    // In the case with room after backspace, "1" to "8" fill the eight places and "9" is dropped.
    // Backspace then removes the "8", and "Z" takes its place, which gives "1234567Z".
    const std::vector<sTyping> cases = {
        {"small letters", Ui::ALPHA_FULL, 32, {"h", "e", "l", "l", "o"}, "hello"},
        {"Shift gives capitals until pressed again", Ui::ALPHA_FULL, 32, {"Shift", "H", "I", "Shift", "j"}, "HIj"},
        {"Shift turns the digit row into symbols",
         Ui::ALPHA_FULL,
         32,
         {"Shift", "!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "_", "+"},
         "!@#$%^&*()_+"},
        {"with Shift down the ampersand key types one ampersand", Ui::ALPHA_FULL, 32, {"Shift", "&"}, "&"},
        {"digits and punctuation",
         Ui::ALPHA_FULL,
         32,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "[", "]", ";", "'", ",", ".", "/"},
         "1234567890-=[];',./"},
        {"shifted punctuation", Ui::ALPHA_FULL, 32, {"Shift", "{", "}", ":", "\"", "<", ">", "?"}, "{}:\"<>?"},
        {"space bar types a blank", Ui::ALPHA_FULL, 32, {"a", "Space", "b", "Space"}, "a b "},
        {"backspace removes the last character", Ui::ALPHA_FULL, 32, {"a", "b", "\u2190", "c"}, "ac"},
        {"backspace on an empty entry", Ui::ALPHA_FULL, 32, {"\u2190", "x"}, "x"},
        {"serial number: the ninth key is ignored",
         Ui::ALPHA_RESTRICTED,
         8,
         {"1", "2", "A", "B", "C", "D", "E", "F", "G"},
         "12ABCDEF"},
        {"serial number: room again after backspace",
         Ui::ALPHA_RESTRICTED,
         8,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "\u2190", "Z"},
         "1234567Z"},
        {"certificate: dash, underscore and blank",
         Ui::ALPHA_UNDERSCORE,
         16,
         {"C", "-", "1", "_", "Space", "X"},
         "C-1_ X"},
        {"certificate: the sixteenth key is the last",
         Ui::ALPHA_UNDERSCORE,
         16,
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q"},
         "ABCDEFGHIJKLMNOP"},
        {"edit length 0 takes nothing", Ui::ALPHA_FULL, 0, {"a", "Space"}, ""},
        {"Enter on an empty entry", Ui::ALPHA_RESTRICTED, 8, {}, ""},
    };
    for (const sTyping& typing : cases)
    {
        SCOPED_TRACE(typing.name);
        // Shift keeps its state through Open, and some cases end with it down. Without this reset
        // the next case's "Shift" click would release it instead of pressing it. It comes before
        // Open so that the redraw there starts from unshifted faces.
        panel.findChild<QAbstractButton*>(QStringLiteral("buttonShift"))->setChecked(false);
        handedOver.clear();
        Open(typing.kind, typing.length);
        ASSERT_TRUE(Type(typing.keys));
        EXPECT_EQ(Shown().toStdString(), typing.handedOver);
        // Typing alone must not hand anything over; only the Enter click below may.
        EXPECT_TRUE(handedOver.empty());
        QTest::mouseClick(Key(QStringLiteral("Enter")), Qt::LeftButton);
        // Comparing the whole vector demands exactly one signal, also for an empty entry, where
        // one empty string is expected and not an empty vector.
        EXPECT_EQ(handedOver, std::vector<std::string>{typing.handedOver});
    }
    // This list is not cleared between cases, so one check covers the whole table.
    EXPECT_TRUE(inputsAsked.empty());
}

// Enter ends the entry but leaves its text on display, so "B" replaces "A1" and does not extend it
// to "A1B".
TEST_F(InputAlphaTest, EnterHandsOverOnceAndTheNextKeyStartsANewEntry)
{
    Open(Ui::ALPHA_RESTRICTED, 8);
    ASSERT_TRUE(Type({"A", "1"}));
    QTest::mouseClick(Key(QStringLiteral("Enter")), Qt::LeftButton);
    // The edit line still shows the handed-over text until the next key.
    EXPECT_EQ(Shown(), QStringLiteral("A1"));
    ASSERT_TRUE(Type({"B"}));
    EXPECT_EQ(Shown(), QStringLiteral("B"));
    QTest::mouseClick(Key(QStringLiteral("Enter")), Qt::LeftButton);
    QTest::mouseClick(Key(QStringLiteral("Enter")), Qt::LeftButton);
    // The third Enter follows the second with no key between them, so it hands over an empty text
    // and not "B" again.
    EXPECT_EQ(handedOver, (std::vector<std::string>{"A1", "B", ""}));
}

struct sFaces
{
    const char* name;
    Ui::eAlphaKeyboardType kind;
    // The state Shift is left in on the full kind before the case's own kind is opened.
    bool shift;
    std::vector<std::string> rows;
    bool shiftOffered;
    bool spaceOffered;
};

// Each case passes through the full kind first because the other two do not offer Shift, so its
// state could not be set by a click there. Both of them show capitals whatever that state is.
TEST_F(InputAlphaTest, EachKindShowsItsKeysAndFaces)
{
    const std::vector<sFaces> cases = {
        {"full", Ui::ALPHA_FULL, false, {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'", "zxcvbnm,./"}, true, true},
        {"full with Shift",
         Ui::ALPHA_FULL,
         true,
         {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"},
         true,
         true},
        {"restricted", Ui::ALPHA_RESTRICTED, false, {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, false, false},
        {"restricted, Shift left down on the full kind",
         Ui::ALPHA_RESTRICTED,
         true,
         {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"},
         false,
         false},
        {"underscore",
         Ui::ALPHA_UNDERSCORE,
         false,
         {"1234567890-_", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"},
         false,
         true},
        {"underscore, Shift left down on the full kind",
         Ui::ALPHA_UNDERSCORE,
         true,
         {"1234567890-_", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"},
         false,
         true},
    };
    for (const sFaces& faces : cases)
    {
        SCOPED_TRACE(faces.name);
        // Shift is pressed on the full kind; it keeps its state when another kind is opened.
        Open(Ui::ALPHA_FULL, 32);
        QAbstractButton* shift = Key(QStringLiteral("Shift"));
        ASSERT_NE(shift, nullptr);
        // A click toggles Shift, and its state carries over from the previous case, so it is
        // clicked only when it differs from what this case wants.
        if (shift->isChecked() != faces.shift)
            QTest::mouseClick(shift, Qt::LeftButton);
        Open(faces.kind, 32);
        EXPECT_EQ(Rows(), faces.rows);
        EXPECT_EQ(Key(QStringLiteral("Shift")) != nullptr, faces.shiftOffered);
        EXPECT_EQ(Key(QStringLiteral("Space")) != nullptr, faces.spaceOffered);
        EXPECT_NE(Key(QStringLiteral("Enter")), nullptr);
        EXPECT_NE(Key(QStringLiteral("\u2190")), nullptr);
    }
}

// Checks where the row boxes stand, then that the visible keys neither leave the panel nor
// overlap.
TEST_F(InputAlphaTest, RowsArePlacedForTheKindAndKeysStayInsideThePanelApart)
{
    struct sPlacement
    {
        Ui::eAlphaKeyboardType kind;
        QPoint rows[4];
    };
    // Shorter rows start further right: the ten digits of the restricted kind begin at x 73, while
    // the underscore kind adds "-" and "_" to its first row and begins at 0, with its ten-key
    // second row at 73.
    const std::vector<sPlacement> cases = {
        {Ui::ALPHA_FULL, {{0, 70}, {0, 140}, {50, 210}, {84, 280}}},
        {Ui::ALPHA_RESTRICTED, {{73, 70}, {73, 140}, {120, 210}, {150, 280}}},
        {Ui::ALPHA_UNDERSCORE, {{0, 70}, {73, 140}, {120, 210}, {150, 280}}},
    };
    const char* const names[4] = {"groupBoxRow1", "groupBoxRow2", "groupBoxRow3", "groupBoxRow4"};
    for (const sPlacement& placement : cases)
    {
        SCOPED_TRACE(placement.kind);
        Open(placement.kind, 32);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(panel.findChild<QGroupBox*>(QString::fromLatin1(names[row]))->pos(), placement.rows[row]) << row;

        // Rectangles in panel coordinates, so keys from different rows can be compared with each
        // other.
        std::vector<QRect> keys;
        for (QAbstractButton* button : VisibleButtons())
            keys.emplace_back(button->mapTo(&panel, QPoint(0, 0)), button->size());
        for (size_t i = 0; i < keys.size(); ++i)
        {
            EXPECT_TRUE(panel.rect().contains(keys[i])) << keys[i].x() << "," << keys[i].y();
            // Starting at i + 1 tests each pair once. Keys that merely touch pass: one covering x
            // 0 to 9 does not intersect one starting at 10.
            for (size_t j = i + 1; j < keys.size(); ++j)
                EXPECT_FALSE(keys[i].intersects(keys[j])) << keys[i].x() << "," << keys[i].y();
        }
    }
}

TEST_F(InputAlphaTest, NonAsciiTextCountsByCharactersAndBackspaceRemovesAWholeOne)
{
    Open(Ui::ALPHA_FULL, 3);
    // No key shows these characters, so they are appended directly. The first three take 2, 2 and
    // 3 bytes in UTF-8, 7 in all, yet must fit a length of 3.
    panel.AppendToEditString("\u00e9");
    panel.AppendToEditString("\u00fc");
    panel.AppendToEditString("\u20ac");
    panel.AppendToEditString("a");    // a fourth character
    panel.AppendToEditString("\xff"); // no UTF-8
    EXPECT_EQ(Shown(), QString::fromUtf8("\u00e9\u00fc\u20ac"));
    // Backspace must take away all three bytes of the last character; removing one byte would
    // leave broken UTF-8.
    QTest::mouseClick(Key(QString::fromUtf8("\u2190")), Qt::LeftButton);
    EXPECT_EQ(Shown(), QString::fromUtf8("\u00e9\u00fc"));
    QTest::mouseClick(Key(QStringLiteral("Enter")), Qt::LeftButton);
    EXPECT_EQ(handedOver, std::vector<std::string>{"\u00e9\u00fc"});
}

// Lowering the length leaves the shown entry alone until update_text, which then cuts it by
// characters: three two-byte letters cut to 2 keep four bytes.
TEST_F(InputAlphaTest, ALowerEditLengthCutsTheEntryAtTheNextRedraw)
{
    struct sCut
    {
        const char* entry;
        unsigned length;
        const char* kept;
    };
    const std::vector<sCut> cases = {
        {"abcdef", 3, "abc"},
        {"\u00e9\u00e9\u00e9", 2, "\u00e9\u00e9"},
        {"ab", 0, ""},
        {"ab", 2, "ab"},
    };
    for (const sCut& cut : cases)
    {
        SCOPED_TRACE(cut.entry);
        handedOver.clear();
        // Opening with 32 undoes the length the previous case left behind, which could otherwise
        // cut this entry short.
        Open(Ui::ALPHA_FULL, 32);
        panel.AppendToEditString(cut.entry);
        InputAlpha::set_edit_length(cut.length);
        // Not before the redraw.
        EXPECT_EQ(Shown(), QString::fromUtf8(cut.entry));
        panel.update_text();
        EXPECT_EQ(Shown(), QString::fromUtf8(cut.kept));
        // Enter shows that the entry itself was cut and not just its display.
        QTest::mouseClick(Key(QStringLiteral("Enter")), Qt::LeftButton);
        EXPECT_EQ(handedOver, std::vector<std::string>{cut.kept});
    }
}

TEST_F(InputAlphaTest, TheEditLineShowsMarkupAsTyped)
{
    Open(Ui::ALPHA_FULL, 32);
    ASSERT_TRUE(Type({"Shift", "<", "B", ">", "X"}));
    // The label's text() would return the same string in either format, so the width it asks for
    // is measured instead.
    auto* edit = panel.findChild<QLabel*>(QStringLiteral("labelEdit"));
    // Read as rich text it would draw one bold "X", far narrower than the four characters.
    EXPECT_GE(edit->sizeHint().width(), QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("<B>X")));
}

TEST_F(InputAlphaTest, AKindSetTakesEffectAtTheNextRedrawAndANonKindIsRefused)
{
    Open(Ui::ALPHA_FULL, 32);
    EXPECT_TRUE(InputAlpha::set_type(Ui::ALPHA_RESTRICTED));
    // The second row still has its old faces because set_type has not touched the keys yet.
    EXPECT_EQ(Rows()[1], "qwertyuiop[]");
    EXPECT_FALSE(InputAlpha::set_type(static_cast<Ui::eAlphaKeyboardType>(3)));
    EXPECT_FALSE(InputAlpha::set_type(static_cast<Ui::eAlphaKeyboardType>(-1)));
    // This redraw also shows that the two refused values left the restricted kind in force.
    panel.update_text();
    EXPECT_EQ(Rows()[1], "QWERTYUIOP");
}

// The first panel leaves a restricted kind, a length of 2 and the entry "AB" behind, none of which
// may show up in the second.
TEST_F(InputAlphaTest, ANewKeyboardStartsFullWithRoomFor32AndNoEntry)
{
    Open(Ui::ALPHA_RESTRICTED, 2);
    panel.AppendToEditString("AB");
    InputAlpha second;
    std::vector<std::string> texts;
    QObject::connect(&second, &InputAlpha::new_keyboard_value, [&texts](std::string& text) { texts.push_back(text); });
    // Open is not used here, since its setters would hide the starting values under test.
    second.update_text();
    second.show();
    EXPECT_EQ(second.findChild<QLabel*>(QStringLiteral("labelEdit"))->text(), QString());
    auto* letter = second.findChild<QAbstractButton*>(QStringLiteral("buttonA"));
    EXPECT_EQ(ShownFace(letter), QStringLiteral("a"));
    // One click more than there is room for; the 33rd must be dropped, leaving 32 letters.
    for (int i = 0; i < 33; ++i)
        QTest::mouseClick(letter, Qt::LeftButton);
    QTest::mouseClick(second.findChild<QAbstractButton*>(QStringLiteral("buttonEnter")), Qt::LeftButton);
    EXPECT_EQ(texts, std::vector<std::string>{std::string(32, 'a')});
}

TEST_F(InputAlphaTest, APhysicalKeyDoesNotRepeatTheLastTouchedKey)
{
    Open(Ui::ALPHA_FULL, 32);
    // Keyboard focus needs an active window, so the test waits for activation before sending keys.
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    ASSERT_TRUE(Type({"a"}));
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
    {
        // Space presses a focused Qt button, so a key that kept the focus after its click would
        // type a second "a". With no focus widget the panel itself gets the key.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &panel, key);
    }
    EXPECT_EQ(Shown(), QStringLiteral("a"));
    EXPECT_TRUE(handedOver.empty());
}

// Clicks every visible key except Enter, Shift and backspace included, on each kind.
TEST_F(InputAlphaTest, LeavingWithoutEnterHandsNothingOverAndNoKeyAsksForAPanel)
{
    for (Ui::eAlphaKeyboardType kind : {Ui::ALPHA_FULL, Ui::ALPHA_RESTRICTED, Ui::ALPHA_UNDERSCORE})
    {
        Open(kind, 32);
        for (QAbstractButton* button : VisibleButtons())
            if (ShownFace(button) != QLatin1String("Enter"))
                QTest::mouseClick(button, Qt::LeftButton);
        // Proves that the clicks did type something, so that the empty handedOver below means more
        // than dead keys.
        EXPECT_FALSE(Shown().isEmpty());
        // The window hides the overlay at the next switch of panel.
        panel.hide();
    }
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(inputsAsked.empty());
}

} // namespace
