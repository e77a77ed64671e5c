#pragma once
// AppHead: the head editor, screen 4. It edits the parameters of one head in the head manager's
// edit slot (28) and hands them to a live slot, the head data file or the smart head's memory
// only through Save. Two modes: edit mode, the edit slot a copy of the current head; new-head
// mode (the head chooser's Create), the edit slot from the head defaults, every one of the 15
// parameters to be set before Save works, and the Kn and motor pairs locked until what they
// depend on is there.
//
// Entries arrive from the keypad and the alphanumeric keyboard through keyboard_execute, the
// model, Kn units and motor type choices (in their pending mode) through the set_pending_* slots.
// Every slot does nothing unless the editor is the shown screen where the window relies on it.
// GUI thread only.
#include "application/panels/input-nag.h"
#include "application/panels/keyboard-types.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/ui-ids.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QEvent;
class QPushButton;
class QTouchEventFilter;
class MDualTextPushButton;
class Ui_AppHead;

class AppHead : public QWidget
{
    Q_OBJECT

public:
    enum eEditState : int32_t
    {
        EDIT_SET = 0,
        EDIT_NOT_SET = 1,
        EDIT_SET_REDRAW = 2,     // set since the last drawing pass
        EDIT_NOT_SET_REDRAW = 3, // unset since the last drawing pass
    };
    // The 15 edited parameters, in the order of their buttons.
    enum eParameter : int
    {
        PARAM_MODEL,
        PARAM_SN,
        PARAM_PCSN,
        PARAM_RANGE,
        PARAM_KN_UNITS,
        PARAM_KN_ABSOLUTE,
        PARAM_KN_GAUGE,
        PARAM_TYPE,
        PARAM_PISTON_TC,
        PARAM_MASS_DENSITY,
        PARAM_LAMBDA,
        PARAM_MOTOR_TYPE,
        PARAM_MOTOR_LIMIT,
        PARAM_MOTOR_SPEED,
        PARAM_LOCAL_GRAVITY,
        PARAM_COUNT
    };
    static constexpr const char* goodColor = "ButtonApp";
    static constexpr const char* badColor = "ButtonAppPending";

    explicit AppHead(QWidget* parent = nullptr);
    ~AppHead() override;

    // All 15 parameters drawn as set: a new head may be saved.
    bool AllNewFileDataSet() const;
    eEditState GetEditState(eParameter parameter) const { return editStates[parameter]; }

    // The answers to the editor's questions.
    void HandleNag_Save(NagButtonResponse answer);
    void HandleNag_Overwrite(NagButtonResponse answer);
    void HandleNag_RestoreBackup(NagButtonResponse answer);
    void HandleNag_ChangeRange(NagButtonResponse answer);

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void parameter_error();
    void information(std::string text);
    void update_model_pending_mode(bool on);
    void update_kn_units_pending_mode(bool on);
    void update_motor_type_pending_mode(bool on);

public slots:
    // The redraw; nothing unless the editor is the shown screen.
    void update_text();
    // Edits dropped, new-head mode off, the edit slot a copy of the current head.
    void reset();
    void SetEnableOnAllParameterButtons(bool enable);
    bool PullAllExcept(QPushButton* keep);
    void editMode(bool on);
    void set_pending_model_type(Ui::eModelType model);
    void set_pending_motor_type(Ui::eMotorType type);
    void set_pending_kn_unit(PressureUnits units);
    // A smart head removed (false) resets the editor; a connection changes nothing.
    void update_smarthead(bool connected);
    void keyboard_execute(std::string& text);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonPageForward_clicked();
    void on_buttonPageBack_clicked();
    void on_buttonActiveHead_clicked();
    void on_buttonModel_clicked();
    void on_buttonSN_clicked();
    void on_buttonPCSN_clicked();
    void on_buttonLocalGravity_clicked();
    void on_buttonRange_clicked();
    void on_buttonType_clicked();
    void on_buttonKnGauge_clicked();
    void on_buttonKnAbsolute_clicked();
    void on_buttonDistortionCoeff_clicked();
    void on_buttonMassDensity_clicked();
    void on_buttonPistonTC_clicked();
    void on_buttonMotorType_clicked();
    void on_buttonMotorLimit_clicked();
    void on_buttonMotorSpeed_clicked();
    void on_buttonKnUnits_clicked();
    void on_buttonSave_clicked();
    void on_buttonRestoreSmartHeadBackup_clicked();

private:
    static constexpr cHeadMgr::eHead EDIT = cHeadMgr::EDIT_HEAD;

    bool NewHeadMode() const;
    bool isSet(eParameter parameter) const;
    void Mark(eParameter parameter, bool set);
    void clearAllEdits();
    void polishButtonsForEditMode();
    void DrawButtonParameter(eParameter parameter, QWidget* button);
    void SetButtonPropertyGood(QWidget* button);
    void SetButtonTag(QWidget* button, const char* tag, bool deaf);
    void SetKnValuesLocked(bool locked);
    void SetMotorSettingsLocked(bool locked);
    void SetNominalKnValues();
    void SetSaveRequired(bool required);
    void next_page();
    void previous_page();
    void update_icons();
    void RightTexts();

    // The click of a parameter button: the others released; false (and the menu asked for)
    // when the button is now unchecked.
    bool TakeClick(QPushButton* button);
    void OpenKeyboard(Ui::eKeyboardFocus focus, Ui::eKeyboardType type, unsigned length, const std::string& limit);
    void OpenRangeKeyboard();
    // The entry for a focus; false when refused (nothing stored).
    bool Accept(int focus, const std::string& text, bool& prompted);
    // The edit slot into a live slot and its head data file; when it is the current head a
    // refused copy or save puts the live head back as it was.
    bool SaveEditHeadInto(cHeadMgr::eHead slot);
    void SaveSmartHead();
    void CreateHead();
    void SaveEditedHead();

    std::string GetKnLimitString();
    std::string GetRangeLimitString();
    static std::string LimitLine(double lower, unsigned lowerWidth, unsigned lowerDecimals, double upper,
                                 unsigned upperWidth, unsigned upperDecimals, bool trim);

    std::unique_ptr<Ui_AppHead> ui;
    std::array<eEditState, PARAM_COUNT> editStates{};
    std::array<MDualTextPushButton*, PARAM_COUNT> buttons{};
    int pageIndex = 0;
    bool headAvailable = true;
    bool stylesDrawn = false;
    bool rememberedAllSet = true;
    bool knLocked = true;
    bool motorLocked = true;
    QTouchEventFilter* touchFilter = nullptr;
};
