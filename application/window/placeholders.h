#pragma once
// The screens and panels not built yet, each an empty titled page (cPlaceholderPage). A page that
// is built replaces its two lines here by its own header. The stand-ins live in a namespace of
// their own, so none shares its symbols with a real page of the same name: a real page's header
// seen beside its stand-in fails to compile instead of the two mixing at the link.
#include "application/window/placeholder-page.h"

namespace pending
{
struct AppHome : cPlaceholderPage { explicit AppHome(QWidget* parent) : cPlaceholderPage("AppHome", parent) {} };
struct AppSettings : cPlaceholderPage { explicit AppSettings(QWidget* parent) : cPlaceholderPage("AppSettings", parent) {} };
struct AppEmmSettings : cPlaceholderPage { explicit AppEmmSettings(QWidget* parent) : cPlaceholderPage("AppEmmSettings", parent) {} };
struct AppDisplay : cPlaceholderPage { explicit AppDisplay(QWidget* parent) : cPlaceholderPage("AppDisplay", parent) {} };
struct AppInfo : cPlaceholderPage { explicit AppInfo(QWidget* parent) : cPlaceholderPage("AppInfo", parent) {} };
struct AppRemote : cPlaceholderPage { explicit AppRemote(QWidget* parent) : cPlaceholderPage("AppRemote", parent) {} };
struct AppTroubleshoot : cPlaceholderPage { explicit AppTroubleshoot(QWidget* parent) : cPlaceholderPage("AppTroubleshoot", parent) {} };
struct AppCalibrate : cPlaceholderPage { explicit AppCalibrate(QWidget* parent) : cPlaceholderPage("AppCalibrate", parent) {} };
struct AppMassCal : cPlaceholderPage { explicit AppMassCal(QWidget* parent) : cPlaceholderPage("AppMassCal", parent) {} };
struct AppCalData : cPlaceholderPage { explicit AppCalData(QWidget* parent) : cPlaceholderPage("AppCalData", parent) {} };
struct AppUsage : cPlaceholderPage { explicit AppUsage(QWidget* parent) : cPlaceholderPage("AppUsage", parent) {} };
struct AppOptions : cPlaceholderPage { explicit AppOptions(QWidget* parent) : cPlaceholderPage("AppOptions", parent) {} };
struct AppLoadCellService : cPlaceholderPage { explicit AppLoadCellService(QWidget* parent) : cPlaceholderPage("AppLoadCellService", parent) {} };
struct AppUpgrade : cPlaceholderPage { explicit AppUpgrade(QWidget* parent) : cPlaceholderPage("AppUpgrade", parent) {} };
struct AppTouchscreenCalibration : cPlaceholderPage { explicit AppTouchscreenCalibration(QWidget* parent) : cPlaceholderPage("AppTouchscreenCalibration", parent) {} };
struct InputMenu : cPlaceholderPage { explicit InputMenu(QWidget* parent) : cPlaceholderPage("InputMenu", parent) {} };
struct InputTempUnits : cPlaceholderPage { explicit InputTempUnits(QWidget* parent) : cPlaceholderPage("InputTempUnits", parent) {} };
struct InputRateUnits : cPlaceholderPage { explicit InputRateUnits(QWidget* parent) : cPlaceholderPage("InputRateUnits", parent) {} };
struct InputModel : cPlaceholderPage { explicit InputModel(QWidget* parent) : cPlaceholderPage("InputModel", parent) {} };
struct InputKnUnits : cPlaceholderPage { explicit InputKnUnits(QWidget* parent) : cPlaceholderPage("InputKnUnits", parent) {} };
struct InputPressureType : cPlaceholderPage { explicit InputPressureType(QWidget* parent) : cPlaceholderPage("InputPressureType", parent) {} };
struct InputFiles : cPlaceholderPage { explicit InputFiles(QWidget* parent) : cPlaceholderPage("InputFiles", parent) {} };
struct InputConfiguration : cPlaceholderPage { explicit InputConfiguration(QWidget* parent) : cPlaceholderPage("InputConfiguration", parent) {} };
struct InputMotorType : cPlaceholderPage { explicit InputMotorType(QWidget* parent) : cPlaceholderPage("InputMotorType", parent) {} };
struct InputMotorDirection : cPlaceholderPage { explicit InputMotorDirection(QWidget* parent) : cPlaceholderPage("InputMotorDirection", parent) {} };
struct InputDevice : cPlaceholderPage { explicit InputDevice(QWidget* parent) : cPlaceholderPage("InputDevice", parent) {} };
struct InputAsFoundLive : cPlaceholderPage { explicit InputAsFoundLive(QWidget* parent) : cPlaceholderPage("InputAsFoundLive", parent) {} };
struct InputDirection : cPlaceholderPage { explicit InputDirection(QWidget* parent) : cPlaceholderPage("InputDirection", parent) {} };
struct InputOption : cPlaceholderPage { explicit InputOption(QWidget* parent) : cPlaceholderPage("InputOption", parent) {} };
} // namespace pending

using pending::AppHome;
using pending::AppSettings;
using pending::AppEmmSettings;
using pending::AppDisplay;
using pending::AppInfo;
using pending::AppRemote;
using pending::AppTroubleshoot;
using pending::AppCalibrate;
using pending::AppMassCal;
using pending::AppCalData;
using pending::AppUsage;
using pending::AppOptions;
using pending::AppLoadCellService;
using pending::AppUpgrade;
using pending::AppTouchscreenCalibration;
using pending::InputMenu;
using pending::InputTempUnits;
using pending::InputRateUnits;
using pending::InputModel;
using pending::InputKnUnits;
using pending::InputPressureType;
using pending::InputFiles;
using pending::InputConfiguration;
using pending::InputMotorType;
using pending::InputMotorDirection;
using pending::InputDevice;
using pending::InputAsFoundLive;
using pending::InputDirection;
using pending::InputOption;
