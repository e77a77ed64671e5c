#pragma once
// The live data table (screen 14): pressure, mass, the environmental readings, the residual
// pressure, the air density, the correction factors and Kn, one read-only table. Values follow
// the window's 150 ms tick while the screen is shown; units follow when it is shown. Which rows
// are greyed or hidden is decided once, when the screen is built.
#include <QWidget>

#include <memory>

class QEvent;
class QTouchEventFilter;
class Ui_AppData;

class AppData : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ROWS = 13;

    explicit AppData(QWidget* parent = nullptr);
    ~AppData() override;

public slots:
    // The units column; nothing while another screen is current.
    void update_text();
    // The value column; nothing while another screen is current.
    void update_changes();
    void changeEvent(QEvent* event) override;

private:
    void ResizeTable();
    void SetupEMMSection();
    void SetupVacuumSection();

    std::unique_ptr<Ui_AppData> ui;
    QTouchEventFilter* touchFilter;
};
