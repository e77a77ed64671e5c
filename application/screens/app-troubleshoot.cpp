#include "application/screens/app-troubleshoot.h"

#include "application/screens/screen-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/error.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScroller>
#include <QScrollerProperties>
#include <QStackedWidget>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>

namespace
{
void KeepLast(std::list<std::string>& pending, std::size_t most)
{
    while (pending.size() > most)
        pending.pop_front();
}
} // namespace

AppTroubleshoot::AppTroubleshoot(QWidget* parent) : QWidget(parent), timer(new QTimer(this))
{
    BuildForm();
    page = 0;
    frameAppTroubleshoot->setCurrentIndex(0);
    updatePageIcons();
    SetupKineticScrolling();
    connect(timer, &QTimer::timeout, this, &AppTroubleshoot::update_text);
    timer->start(REFRESH_MS);
}

// The tables own their items.
AppTroubleshoot::~AppTroubleshoot() = default;

QTableWidget* AppTroubleshoot::BuildTable(QWidget* page, const char* name)
{
    auto* table = new QTableWidget(page);
    table->setObjectName(name);
    table->setGeometry(4, 4, 520, 376);
    table->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    table->setColumnCount(1);
    table->setRowCount(ROWS);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setMinimumSectionSize(37);
    table->horizontalHeader()->setHighlightSections(false);
    table->setColumnWidth(0, 520);
    table->verticalHeader()->setMinimumSectionSize(24);
    table->verticalHeader()->setDefaultSectionSize(32);
    table->setFrameShape(QFrame::Box);
    table->setFrameShadow(QFrame::Plain);
    table->setShowGrid(true);
    table->setGridStyle(Qt::SolidLine);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAutoScroll(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setDropIndicatorShown(false);
    table->setDragDropOverwriteMode(false);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem());
    for (int row = 0; row < ROWS; ++row)
    {
        auto* item = new QTableWidgetItem(QString());
        item->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, item);
    }
    return table;
}

void AppTroubleshoot::BuildForm()
{
    setObjectName("AppTroubleshoot");
    resize(528, 480);
    setWindowTitle(QString());

    frameAppTroubleshoot = new QStackedWidget(this);
    frameAppTroubleshoot->setObjectName("frameAppTroubleshoot");
    frameAppTroubleshoot->setGeometry(0, 48, 528, 400);
    frameAppTroubleshoot->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    frameAppTroubleshoot->setAutoFillBackground(false);
    auto* page1 = new QWidget(frameAppTroubleshoot);
    page1->setObjectName("frameAppTroubleshoot_Page1");
    tableErrors = BuildTable(page1, "tableErrors");
    tableErrors->setCornerButtonEnabled(false);
    frameAppTroubleshoot->addWidget(page1);
    auto* page2 = new QWidget(frameAppTroubleshoot);
    page2->setObjectName("frameAppTroubleshoot_Page2");
    tableRemote = BuildTable(page2, "tableRemote");
    tableRemote->setFocusPolicy(Qt::NoFocus);
    tableRemote->setContextMenuPolicy(Qt::NoContextMenu);
    tableRemote->viewport()->setCursor(Qt::BlankCursor);
    frameAppTroubleshoot->addWidget(page2);

    toolbarAppTroubleshoot = new QGroupBox(this);
    toolbarAppTroubleshoot->setObjectName("toolbarAppTroubleshoot");
    toolbarAppTroubleshoot->setGeometry(0, 0, 528, 48);
    toolbarAppTroubleshoot->setProperty("Tag", QStringList{QStringLiteral("FieldTitle")});
    iconAppTroubleshoot = new QLabel(toolbarAppTroubleshoot);
    iconAppTroubleshoot->setObjectName("iconAppTroubleshoot");
    iconAppTroubleshoot->setGeometry(11, 12, 26, 23);
    iconAppTroubleshoot->setPixmap(QPixmap(QStringLiteral(":/icons/warning_grey.png")));
    iconAppTroubleshoot->setScaledContents(true);
    iconAppTroubleshoot->setAlignment(Qt::AlignCenter);
    textAppTroubleshoot = new QLabel(toolbarAppTroubleshoot);
    textAppTroubleshoot->setObjectName("textAppTroubleshoot");
    textAppTroubleshoot->setGeometry(45, 10, 200, 24);
    QFont titleFont(QStringLiteral("DejaVu Sans"), 16);
    titleFont.setBold(true);
    textAppTroubleshoot->setFont(titleFont);
    textAppTroubleshoot->setAutoFillBackground(false);

    groupTroubleshootButtons = new QGroupBox(this);
    groupTroubleshootButtons->setObjectName("groupTroubleshootButtons");
    groupTroubleshootButtons->setGeometry(0, 435, 528, 45);
    groupTroubleshootButtons->setMinimumSize(510, 40);
    groupTroubleshootButtons->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    buttonClear = new QPushButton(groupTroubleshootButtons);
    buttonClear->setObjectName("buttonClear");
    buttonClear->setGeometry(10, 2, 72, 40);
    buttonClear->setFixedSize(72, 40);
    buttonClear->setText(QStringLiteral("Clear"));
    buttonClear->setProperty("Tag", QStringList{QStringLiteral("ButtonApp")});
    pages = BuildPageRow(groupTroubleshootButtons, 150, 1,
                         {"horizontalLayout_2", "horizontalLayout", "buttonPageBack", "iconPage1", "iconPage2",
                          "buttonPageForward"},
                         false);

    RetranslateForm();
    QMetaObject::connectSlotsByName(this);
}

void AppTroubleshoot::RetranslateForm()
{
    tableErrors->horizontalHeaderItem(0)->setText(tr("Error History"));
    tableRemote->horizontalHeaderItem(0)->setText(tr("Remote History"));
    textAppTroubleshoot->setText(tr("Troubleshoot"));
    groupTroubleshootButtons->setTitle(QString());
    iconAppTroubleshoot->setText(QString());
}

void AppTroubleshoot::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

void AppTroubleshoot::SetupKineticScrolling()
{
    QScrollerProperties properties;
    properties.setScrollMetric(QScrollerProperties::DragVelocitySmoothingFactor, 0.6);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.3);
    properties.setScrollMetric(QScrollerProperties::AcceleratingFlickMaximumTime, 0.4);
    properties.setScrollMetric(QScrollerProperties::AcceleratingFlickSpeedupFactor, 1.2);
    properties.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.2);
    properties.setScrollMetric(QScrollerProperties::MaximumClickThroughVelocity, 0);
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.0001);
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.5);
    for (QTableWidget* table : {tableErrors, tableRemote})
    {
        table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        QScroller* scroller = QScroller::scroller(table->viewport());
        QScroller::grabGesture(table->viewport(), QScroller::TouchGesture);
        scroller->setScrollerProperties(properties);
        table->scrollToBottom();
    }
}

void AppTroubleshoot::scrollToBottom()
{
    tableErrors->scrollToBottom();
    tableRemote->scrollToBottom();
}

void AppTroubleshoot::clear_error_list()
{
    pendingErrors.clear();
}

void AppTroubleshoot::update_text()
{
    if (cObjects::currentApp != Ui::APP_TROUBLESHOOT)
        return;
    setUpdatesEnabled(false);
    SetLabelTextAutoShrink(textAppTroubleshoot, tr("Troubleshoot"));
    if (page == 1)
        update_remote();
    else if (page == 0)
        update_errors();
    setUpdatesEnabled(true);
}

void AppTroubleshoot::ShiftIn(QTableWidget* table, std::list<std::string>& pending)
{
    const int rows = table->rowCount();
    const int n = static_cast<int>(pending.size());
    for (int r = 0; r + n < rows; ++r)
        table->item(r, 0)->setText(table->item(r + n, 0)->text());
    // Outside text (remote lines, module identities) is plain text: items never read rich text.
    for (int r = rows - 1; r >= rows - n && r >= 0; --r)
    {
        table->item(r, 0)->setText(QString::fromStdString(pending.back()));
        pending.pop_back();
    }
    pending.clear();
}

void AppTroubleshoot::update_errors()
{
    bool added = false;
    // The display queue holds at most QUEUE_DEPTH entries, so this ends.
    while (cError::sizeLocal() != 0)
    {
        for (std::string& row : cError::GetTroubleshootRows())
            pendingErrors.push_back(std::move(row));
        cError::PopLocal();
        added = true;
    }
    if (added)
    {
        KeepLast(pendingErrors, static_cast<std::size_t>(tableErrors->rowCount()));
        ShiftIn(tableErrors, pendingErrors);
    }
    // Showing the error history acknowledges a motor fault.
    if (cObjects::sensorBoard != nullptr && cObjects::sensorBoard->getMotorState() == Ui::MOTOR_ERR_IDLE)
        cObjects::sensorBoard->ResetMotorState();
}

void AppTroubleshoot::update_remote()
{
    if (cObjects::remoteMgr == nullptr)
        return;
    bool added = false;
    // Each call removes a line; the history holds at most HISTORY_LINES.
    for (std::size_t taken = 0; cObjects::remoteMgr->GetRemoteHistorySize() != 0 && taken < cRemoteMgr::HISTORY_LINES;
         ++taken)
    {
        pendingRemote.push_back(cObjects::remoteMgr->GetRemoteHistory());
        KeepLast(pendingRemote, static_cast<std::size_t>(tableRemote->rowCount()));
        added = true;
    }
    if (added)
        ShiftIn(tableRemote, pendingRemote);
}

void AppTroubleshoot::on_buttonClear_clicked()
{
    QTableWidget* table = page == 1 ? tableRemote : tableErrors;
    (page == 1 ? pendingRemote : pendingErrors).clear();
    for (int r = 0; r < table->rowCount(); ++r)
        table->item(r, 0)->setText(QString());
    scrollToBottom();
}

void AppTroubleshoot::ShowPage(int shown)
{
    page = shown;
    frameAppTroubleshoot->setCurrentIndex(page);
    scrollToBottom();
    updatePageIcons();
}

void AppTroubleshoot::on_buttonPageForward_clicked()
{
    ShowPage(page + 1 >= frameAppTroubleshoot->count() ? 0 : page + 1);
}

void AppTroubleshoot::on_buttonPageBack_clicked()
{
    ShowPage(page - 1 < 0 ? frameAppTroubleshoot->count() - 1 : page - 1);
}

void AppTroubleshoot::updatePageIcons()
{
    ShowPageDots(pages, page);
}
