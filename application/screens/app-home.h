#pragma once
// The home screen (screen 0): the selected head's pressure in large digits with its unit and
// type, the bar graph, the uptime clock, four status icons, the zero, span, emulated-zero and tare
// buttons and three auxiliary fields.
//
// It reads the managers of cObjects and asks the window for screens and panels through its
// signals only; update_text and the 100 ms reading cycle do nothing while another screen is
// current. Prompts go through the prompt panel, with this screen's handlers as callbacks. Built
// once by the window and kept until the program ends.
#include "application/panels/input-nag.h"
#include "instrument/utility/auxiliary-fields.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class QButtonGroup;
class QEvent;
class QPushButton;
class QTouchEventFilter;
class Ui_AppHome;
struct sStartTexts;

class AppHome : public QWidget
{
    Q_OBJECT

public:
    static constexpr int READING_MS = 100;

    explicit AppHome(QWidget* parent = nullptr);
    ~AppHome() override;

    // The window's 150 ms tick, fields 0, 1, 2 with each one's kind, shown or not.
    void update_auxiliary_value(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind);
    // The window's 1 s tick (sWindowHooks::uptimeClock), shown or not.
    void update_uptime();
    // Once the load cell has finished its start (once_after_boot): true when it raised the
    // local-gravity prompt. Asks at most once per program run.
    bool CheckLocalGravityWarning();
    // Releases every checked button of the screen's group except keep (all with nullptr).
    void PullAllExcept(QPushButton* keep);

    // Start a zero or span through the instrument manager and report a refusal; override lets
    // the warning states (motor off, load present) pass.
    void performZero(bool override);
    void performSpan(bool override);
    // The refusal prompt of a zero state 1 to 4 or a span state 1 or 2; other states show nothing.
    void DisplayZeroNotOkInfo(int state);
    void DisplaySpanNotOkInfo(int state);

    // The style class as one word, re-polished at once; the second form also enables or disables.
    static void SetButtonStyle(QWidget* widget, const std::string& style);
    static void SetButtonStyle(QWidget* widget, const std::string& style, bool enabled);
    static std::string GetButtonStyle(QWidget* widget);

    // The bar's value for a percentage of full scale: per mille, truncated; 0 (an empty bar) for a
    // value that is not a number, and bounded so that no conversion overflows.
    static int BarValue(double percentOfFullScale);
    // Seconds as hours:minutes:seconds, each at least two digits.
    static QString UptimeText(unsigned seconds);

signals:
    void change_app(int app);
    void change_input(int input);
    void change_aux_input(int field);
    void change_units_target(int target);
    void parameter_error();
    void information(std::string text);
    void information(std::string text, unsigned long ms, int input);
    void set_timeout(unsigned long ms, int input);
    void change_aux_units(int input, int field);

public slots:
    void update_text();
    void update_reading();
    void enable_bar_graph(bool on);
    void enable_tare(bool on);
    void enable_uptime_clock(bool on);
    void update_auxiliary(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind);
    void keyboard_execute(std::string& entry);

    void on_buttonUnits_clicked();
    void on_buttonType_clicked();
    void on_buttonZero_clicked();
    void on_buttonSpanCorrection_clicked();
    void on_buttonEmulZero_clicked();
    void on_buttonTare_clicked(bool checked);
    void on_buttonAux1Data_clicked();
    void on_buttonAux2Data_clicked();
    void on_buttonAux3Data_clicked();
    void on_buttonAux1Units_clicked();
    void on_buttonAux2Units_clicked();
    void on_buttonAux3Units_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The reading cycle's steps (app-home.cpp).
    void UpdateIcons(bool valid);
    void UpdateEmulatedZeroButton();
    void UpdateEmulatedZeroEntry();
    void UpdatePressureBarGraph();
    void UpdateButtonType();

    // Operations (app-home-operations.cpp).
    void ReportStart(int result, const sStartTexts& texts);
    void UpdateBiDirProcess();
    QString ZeroLimitText();
    void HandleCalNag(NagButtonResponse response);
    void HandleSetEmulatedZeroNag(NagButtonResponse response);
    void HandleClearEmulatedZeroNag(NagButtonResponse response);
    void HandleBiDirAbort(NagButtonResponse response);
    void HandleLoadCellReinit(NagButtonResponse response);
    void HandleLocalGravityNag(NagButtonResponse response);

    // Auxiliary fields (app-home-auxiliary.cpp).
    void select_aux_units(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind);
    void SelectAuxData(Ui::eAuxiliaryField field);
    QString AuxiliaryValue(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind);

    std::unique_ptr<Ui_AppHome> ui;
    QTimer readingTimer;
    QTouchEventFilter* touchFilter = nullptr;
    QButtonGroup* drawInputFrameGroup = nullptr;
    bool calPromptIsZero = true;
    bool noHeadShown = false;
    // The typed emulated zero after a zero: nothing arms it yet.
    bool emulatedZeroEntryPending = false;
    // The local-gravity question is asked once per program run.
    bool gravityAsked = false;
    // Last EMM state drawn; the first cycle always draws.
    bool emmKnown = false;
    bool lastEmmStable = false;
};
