/*
 * Builds a read-only, two-column table of live measurements and fills it by polling. The
 * constructor lays out the widgets, gives each cell an item, greys or hides the rows of absent
 * sensors and fits the table; afterwards the two update methods only write cell texts. update_text
 * fills the units column and update_changes the value column, both pulling from the head manager,
 * the load cell and the sensor board found through cObjects. Both return at once unless this
 * screen is current, so currentApp must be set before they are called.
 */
#include "application/screens/app-data.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/units/pressure.h"
#include "instrument/utility/units/quantities.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace
{
// The values are table row numbers and index ROW_LABELS, so a new row needs its label at the same
// position and a matching AppData::ROWS. ROW_EMM_BARO to ROW_HEAD_TEMP, rows 2 to 5, must stay
// adjacent because SetupEMMSection walks them as one range.
enum eRow
{
    ROW_PRESSURE,
    ROW_MASS,
    ROW_EMM_BARO,
    ROW_EMM_TEMP,
    ROW_EMM_HUMIDITY,
    ROW_HEAD_TEMP,
    ROW_RESIDUAL,
    ROW_GAS_DENSITY,
    ROW_DISTORTION,
    ROW_GRAVITY,
    ROW_TEMPERATURE,
    ROW_DENSITY,
    ROW_KN,
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools; setupUi looks them up at run
// time in the same "AppData" context. Too many entries fail to compile, but too few would leave
// null pointers at the end.
const char* const ROW_LABELS[AppData::ROWS] = {
    QT_TRANSLATE_NOOP("AppData", "Pressure"),       QT_TRANSLATE_NOOP("AppData", "Mass"),
    QT_TRANSLATE_NOOP("AppData", "EMM Baro"),       QT_TRANSLATE_NOOP("AppData", "EMM Temp"),
    QT_TRANSLATE_NOOP("AppData", "EMM Humidity"),   QT_TRANSLATE_NOOP("AppData", "Head Temp"),
    QT_TRANSLATE_NOOP("AppData", "Residual Press"), QT_TRANSLATE_NOOP("AppData", "Gas Density"),
    QT_TRANSLATE_NOOP("AppData", "Distortion Corr."), QT_TRANSLATE_NOOP("AppData", "Gravity Corr."),
    QT_TRANSLATE_NOOP("AppData", "Temp Corr."),     QT_TRANSLATE_NOOP("AppData", "Density Corr."),
    QT_TRANSLATE_NOOP("AppData", "Kn"),
};

constexpr int COLUMN_WIDTH = 175;

// Null without a sensor board, so the update methods look it up afresh and test it each time
// instead of keeping a pointer.
cEnvironmentalMonitor* Emm()
{
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getEMM() : nullptr;
}

cVacuumSensor* Vacuum()
{
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getVacuumSensor() : nullptr;
}

// Asks about the head temperature device alone; that one answer gates all four EMM values in
// update_changes.
bool EmmPresent()
{
    return cObjects::senMgr != nullptr && cObjects::senMgr->IsInitialized(Ui::DEVICE_HEAD_TEMP);
}
} // namespace

// Holds plain pointers to widgets that are created with a parent below the screen, so Qt deletes
// them and no destructor is needed.
class Ui_AppData
{
public:
    void setupUi(QWidget* screen)
    {
        screen->setObjectName("AppData");
        screen->resize(528, 480);
        screen->setWindowTitle("Form");
        frameAppTitle = new QGroupBox(screen);
        frameAppTitle->setObjectName("frameAppTitle");
        frameAppTitle->setGeometry(0, 0, 528, 48);
        SetFormTag(frameAppTitle, "FieldTitle");
        iconApp = new QLabel(frameAppTitle);
        iconApp->setObjectName("iconApp");
        iconApp->setGeometry(10, 10, 28, 28);
        iconApp->setPixmap(QPixmap(":/icons/caldata.png"));
        iconApp->setScaledContents(true);
        iconApp->setAlignment(Qt::AlignCenter);
        textApp = new QLabel(frameAppTitle);
        textApp->setObjectName("textApp");
        textApp->setGeometry(50, 15, 470, 24);
        textApp->setFont(QFont("DejaVu Sans", 16, QFont::Normal));

        frameApp = new QWidget(screen);
        frameApp->setObjectName("frameApp");
        frameApp->setGeometry(0, 48, 528, 432);
        SetFormTag(frameApp, "FieldApp");
        tableData = new QTableWidget(AppData::ROWS, 2, frameApp);
        tableData->setObjectName("tableData");
        tableData->setGeometry(6, 5, 518, 401);
        tableData->setFixedWidth(518);
        tableData->setFrameShape(QFrame::NoFrame);
        tableData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tableData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Makes the size hint follow the table's contents, which adjustSize in ResizeTable depends
        // on to fit the height to the visible rows.
        tableData->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        tableData->setAutoScroll(false);
        tableData->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tableData->setSelectionMode(QAbstractItemView::NoSelection);
        tableData->setSortingEnabled(false);
        QHeaderView* columns = tableData->horizontalHeader();
        columns->setVisible(true);
        columns->setDefaultAlignment(Qt::AlignCenter);
        columns->setCascadingSectionResizes(false);
        columns->setDefaultSectionSize(232);
        columns->setMinimumSectionSize(100);
        columns->setStretchLastSection(true);
        tableData->verticalHeader()->setDefaultSectionSize(28);
        tableData->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tableData->setHorizontalHeaderItem(0, new QTableWidgetItem(QCoreApplication::translate("AppData", "Value")));
        tableData->setHorizontalHeaderItem(1, new QTableWidgetItem(QCoreApplication::translate("AppData", "Units")));
        for (int row = 0; row < AppData::ROWS; ++row)
        {
            auto* label = new QTableWidgetItem(QCoreApplication::translate("AppData", ROW_LABELS[row]));
            label->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tableData->setVerticalHeaderItem(row, label);
        }

        noTouchOverlay = new QLabel(frameApp);
        noTouchOverlay->setObjectName("noTouchOverlay");
        noTouchOverlay->setGeometry(0, 0, 521, 431);
        // Keeps the empty label above the table, so that presses land on it and its event filter
        // rather than on the cells.
        noTouchOverlay->raise();

        textApp->setText(QCoreApplication::translate("AppData", "Data"));
    }

    QGroupBox* frameAppTitle = nullptr;
    QLabel* iconApp = nullptr;
    QLabel* textApp = nullptr;
    QWidget* frameApp = nullptr;
    QTableWidget* tableData = nullptr;
    QLabel* noTouchOverlay = nullptr;
};

AppData::AppData(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_AppData>()), touchFilter(nullptr)
{
    ui->setupUi(this);
    // QTableWidget returns null for a cell that was never given an item. SetupEMMSection and both
    // update methods use item() unchecked, so the cells are filled before anything else runs.
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < 2; ++column)
            if (ui->tableData->item(row, column) == nullptr)
            {
                auto* item = new QTableWidgetItem();
                if (column == 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                ui->tableData->setItem(row, column, item);
            }
    SetupVacuumSection();
    SetupEMMSection();
    // Comes after the vacuum row may have been hidden, since the fitted height depends on the rows
    // shown.
    ResizeTable();
    touchFilter = new QTouchEventFilter(true, this);
    ui->noTouchOverlay->installEventFilter(touchFilter);
}

// Defined here because the unique_ptr needs the complete Ui_AppData to delete it, and the header
// only declares that class.
AppData::~AppData() = default;

// A missing sensor manager counts as no vacuum sensor. The row is hidden, not removed, so the
// numbers of the rows below stay valid and its cells can still be written.
void AppData::SetupVacuumSection()
{
    if (cObjects::senMgr == nullptr || !cObjects::senMgr->IsInitialized(Ui::DEVICE_VACUUM))
        ui->tableData->hideRow(ROW_RESIDUAL);
}

// Greys both cells of the four EMM rows when the sensor manager is missing or reports no EMM. The
// colours last because the update methods change texts only.
void AppData::SetupEMMSection()
{
    if (cObjects::senMgr != nullptr && cObjects::senMgr->GetEMMPresent())
        return;
    for (int row = ROW_EMM_BARO; row <= ROW_HEAD_TEMP; ++row)
    {
        for (int column = 0; column < 2; ++column)
        {
            QTableWidgetItem* item = ui->tableData->item(row, column);
            item->setForeground(QColor(35, 35, 35));
            item->setBackground(QColor(125, 125, 125));
        }
        ui->tableData->item(row, 0)->setText("N/A");
    }
}

void AppData::ResizeTable()
{
    QTableWidget* table = ui->tableData;
    const QSize frame = ui->frameApp->size();
    // Centres the table by the size it has before adjustSize below. On the first call, 518 by 401
    // in a frame of 528 by 432 gives x = 10 / 2 = 5 and y = 31 / 2 = 15. A table that is not
    // smaller than the frame gets a margin of 5 instead.
    const int x = table->width() < frame.width() ? (frame.width() - table->width()) / 2 : 5;
    const int y = table->height() < frame.height() ? (frame.height() - table->height()) / 2 : 5;
    table->move(x, y);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setMaximumSectionSize(COLUMN_WIDTH);
    table->setColumnWidth(0, COLUMN_WIDTH);
    table->setColumnWidth(1, COLUMN_WIDTH);
    // setFixedWidth pinned the width to 518 in setupUi, so only the height can change here.
    table->adjustSize();
}

// Reads the units anew on each call, so a unit changed elsewhere shows up the next time this runs.
// The head manager must exist by then; the load cell, EMM and vacuum sensor may be missing, and
// their unit cells then keep their text.
void AppData::update_text()
{
    if (cObjects::currentApp != Ui::APP_DATA)
        return;
    const cUpdatesOff off(this);
    auto units = [this](int row, const QString& text) { ui->tableData->item(row, 1)->setText(text); };
    cHeadMgr& heads = *cObjects::headMgr;
    units(ROW_PRESSURE, QString::fromUtf8(Pressure::get_local_units_string(heads.GetUnits())));
    if (cObjects::loadCell != nullptr)
        units(ROW_MASS, QString::fromUtf8(Mass::GetUnitsString(cObjects::loadCell->getUnits())));
    if (cEnvironmentalMonitor* emm = Emm())
    {
        units(ROW_EMM_BARO, QString::fromUtf8(Pressure::get_local_units_string(emm->getPressUnits())));
        units(ROW_EMM_TEMP, QString::fromUtf8(Temperature::GetUnitsString(emm->getTempUnits())));
        units(ROW_EMM_HUMIDITY, "%RH");
        units(ROW_HEAD_TEMP, QString::fromUtf8(Temperature::GetUnitsString(emm->getTempUnits())));
    }
    if (cVacuumSensor* vacuum = Vacuum())
        units(ROW_RESIDUAL, QString::fromUtf8(Pressure::get_local_units_string(vacuum->getUnits())));
    // This unit is fixed rather than read from a setting. The correction factors and Kn get no
    // unit text, so their cells stay empty.
    units(ROW_GAS_DENSITY, QString::fromUtf8(Density::GetUnitsString(KG_PER_M3)));
}

// Takes finished strings from the devices, so number formatting is decided there and not here. A
// row whose device is missing is skipped and keeps its last text.
void AppData::update_changes()
{
    if (cObjects::currentApp != Ui::APP_DATA)
        return;
    auto value = [this](int row, const std::string& text) {
        ui->tableData->item(row, 0)->setText(QString::fromStdString(text));
    };
    cHeadMgr& heads = *cObjects::headMgr;
    value(ROW_PRESSURE, heads.GetPressureString());
    if (cObjects::loadCell != nullptr)
        value(ROW_MASS, cObjects::loadCell->getMassString());
    cEnvironmentalMonitor* emm = Emm();
    // Both tests are needed: the pointer for the calls below, and the initialized state so that
    // "N/A" is not overwritten while the head temperature device is not initialized.
    if (emm != nullptr && EmmPresent())
    {
        value(ROW_EMM_BARO, emm->getAmbientPressString());
        value(ROW_EMM_TEMP, emm->getAmbientTempString());
        value(ROW_EMM_HUMIDITY, emm->getRelativeHumidityString());
        value(ROW_HEAD_TEMP, emm->getHeadTemperatureString());
    }
    if (cVacuumSensor* vacuum = Vacuum())
        value(ROW_RESIDUAL, vacuum->getServicePressureString());
    value(ROW_GAS_DENSITY, heads.GetGasDensityString());
    value(ROW_DISTORTION, heads.GetDistortionCorrectionString());
    value(ROW_GRAVITY, heads.GetGravityCorrectionString());
    value(ROW_TEMPERATURE, heads.GetTemperatureCorrectionString());
    value(ROW_DENSITY, heads.GetDensityCorrectionString());
    // Kn depends on the kind of pressure, so the head manager's current type is passed along on
    // each update.
    value(ROW_KN, heads.GetKnString(SOURCE_LOCAL, heads.GetCurrentPressureType()));
}

void AppData::changeEvent(QEvent* event)
{
    // The labels stay as built; only the table is fitted again.
    if (event->type() == QEvent::LanguageChange)
        ResizeTable();
    QWidget::changeEvent(event);
}
