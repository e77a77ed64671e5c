#pragma once
// The screens and panels not built yet, each an empty titled page (cPlaceholderPage). A page that
// is built replaces its line here by its own header.
#include "application/window/placeholder-page.h"

struct AppHome : cPlaceholderPage { explicit AppHome(QWidget* parent) : cPlaceholderPage("AppHome", parent) {} };
struct AppSettings : cPlaceholderPage { explicit AppSettings(QWidget* parent) : cPlaceholderPage("AppSettings", parent) {} };
struct AppEmmSettings : cPlaceholderPage { explicit AppEmmSettings(QWidget* parent) : cPlaceholderPage("AppEmmSettings", parent) {} };
struct AppDisplay : cPlaceholderPage { explicit AppDisplay(QWidget* parent) : cPlaceholderPage("AppDisplay", parent) {} };
struct AppHead : cPlaceholderPage { explicit AppHead(QWidget* parent) : cPlaceholderPage("AppHead", parent) {} };
struct AppInfo : cPlaceholderPage { explicit AppInfo(QWidget* parent) : cPlaceholderPage("AppInfo", parent) {} };
struct AppRemote : cPlaceholderPage { explicit AppRemote(QWidget* parent) : cPlaceholderPage("AppRemote", parent) {} };
struct AppTroubleshoot : cPlaceholderPage { explicit AppTroubleshoot(QWidget* parent) : cPlaceholderPage("AppTroubleshoot", parent) {} };
struct AppService : cPlaceholderPage { explicit AppService(QWidget* parent) : cPlaceholderPage("AppService", parent) {} };
struct AppHeadData : cPlaceholderPage { explicit AppHeadData(QWidget* parent) : cPlaceholderPage("AppHeadData", parent) {} };
struct AppCalibrate : cPlaceholderPage { explicit AppCalibrate(QWidget* parent) : cPlaceholderPage("AppCalibrate", parent) {} };
struct AppMassCal : cPlaceholderPage { explicit AppMassCal(QWidget* parent) : cPlaceholderPage("AppMassCal", parent) {} };
struct AppreferenceLevel : cPlaceholderPage { explicit AppreferenceLevel(QWidget* parent) : cPlaceholderPage("AppreferenceLevel", parent) {} };
struct AppCalData : cPlaceholderPage { explicit AppCalData(QWidget* parent) : cPlaceholderPage("AppCalData", parent) {} };
struct AppData : cPlaceholderPage { explicit AppData(QWidget* parent) : cPlaceholderPage("AppData", parent) {} };
struct AppUsage : cPlaceholderPage { explicit AppUsage(QWidget* parent) : cPlaceholderPage("AppUsage", parent) {} };
struct AppOptions : cPlaceholderPage { explicit AppOptions(QWidget* parent) : cPlaceholderPage("AppOptions", parent) {} };
struct AppLoadCellService : cPlaceholderPage { explicit AppLoadCellService(QWidget* parent) : cPlaceholderPage("AppLoadCellService", parent) {} };
struct AppUpgrade : cPlaceholderPage { explicit AppUpgrade(QWidget* parent) : cPlaceholderPage("AppUpgrade", parent) {} };
struct AppTouchscreenCalibration : cPlaceholderPage { explicit AppTouchscreenCalibration(QWidget* parent) : cPlaceholderPage("AppTouchscreenCalibration", parent) {} };
struct AppInstallerProgress : cPlaceholderPage { explicit AppInstallerProgress(QWidget* parent) : cPlaceholderPage("AppInstallerProgress", parent) {} };
struct InputMenu : cPlaceholderPage { explicit InputMenu(QWidget* parent) : cPlaceholderPage("InputMenu", parent) {} };
struct InputAuxiliary : cPlaceholderPage { explicit InputAuxiliary(QWidget* parent) : cPlaceholderPage("InputAuxiliary", parent) {} };
struct InputLanguage : cPlaceholderPage { explicit InputLanguage(QWidget* parent) : cPlaceholderPage("InputLanguage", parent) {} };
struct InputBrightness : cPlaceholderPage { explicit InputBrightness(QWidget* parent) : cPlaceholderPage("InputBrightness", parent) {} };
struct InputUnits : cPlaceholderPage { explicit InputUnits(QWidget* parent) : cPlaceholderPage("InputUnits", parent) {} };
struct InputMassUnits : cPlaceholderPage { explicit InputMassUnits(QWidget* parent) : cPlaceholderPage("InputMassUnits", parent) {} };
struct InputTempUnits : cPlaceholderPage { explicit InputTempUnits(QWidget* parent) : cPlaceholderPage("InputTempUnits", parent) {} };
struct InputRateUnits : cPlaceholderPage { explicit InputRateUnits(QWidget* parent) : cPlaceholderPage("InputRateUnits", parent) {} };
struct InputModel : cPlaceholderPage { explicit InputModel(QWidget* parent) : cPlaceholderPage("InputModel", parent) {} };
struct InputKnUnits : cPlaceholderPage { explicit InputKnUnits(QWidget* parent) : cPlaceholderPage("InputKnUnits", parent) {} };
struct InputPressureType : cPlaceholderPage { explicit InputPressureType(QWidget* parent) : cPlaceholderPage("InputPressureType", parent) {} };
struct InputHead : cPlaceholderPage { explicit InputHead(QWidget* parent) : cPlaceholderPage("InputHead", parent) {} };
struct InputFilter : cPlaceholderPage { explicit InputFilter(QWidget* parent) : cPlaceholderPage("InputFilter", parent) {} };
struct InputResolution : cPlaceholderPage { explicit InputResolution(QWidget* parent) : cPlaceholderPage("InputResolution", parent) {} };
struct InputFiles : cPlaceholderPage { explicit InputFiles(QWidget* parent) : cPlaceholderPage("InputFiles", parent) {} };
struct InputConfiguration : cPlaceholderPage { explicit InputConfiguration(QWidget* parent) : cPlaceholderPage("InputConfiguration", parent) {} };
struct InputCommandSet : cPlaceholderPage { explicit InputCommandSet(QWidget* parent) : cPlaceholderPage("InputCommandSet", parent) {} };
struct InputBaud : cPlaceholderPage { explicit InputBaud(QWidget* parent) : cPlaceholderPage("InputBaud", parent) {} };
struct InputSerialFormat : cPlaceholderPage { explicit InputSerialFormat(QWidget* parent) : cPlaceholderPage("InputSerialFormat", parent) {} };
struct InputEcho : cPlaceholderPage { explicit InputEcho(QWidget* parent) : cPlaceholderPage("InputEcho", parent) {} };
struct InputTerminationChar : cPlaceholderPage { explicit InputTerminationChar(QWidget* parent) : cPlaceholderPage("InputTerminationChar", parent) {} };
struct InputDhcp : cPlaceholderPage { explicit InputDhcp(QWidget* parent) : cPlaceholderPage("InputDhcp", parent) {} };
struct InputBoolean : cPlaceholderPage { explicit InputBoolean(QWidget* parent) : cPlaceholderPage("InputBoolean", parent) {} };
struct InputInformation : cPlaceholderPage { explicit InputInformation(QWidget* parent) : cPlaceholderPage("InputInformation", parent) {} };
struct InputMotorType : cPlaceholderPage { explicit InputMotorType(QWidget* parent) : cPlaceholderPage("InputMotorType", parent) {} };
struct InputMotorDirection : cPlaceholderPage { explicit InputMotorDirection(QWidget* parent) : cPlaceholderPage("InputMotorDirection", parent) {} };
struct InputDevice : cPlaceholderPage { explicit InputDevice(QWidget* parent) : cPlaceholderPage("InputDevice", parent) {} };
struct InputNag : cPlaceholderPage { explicit InputNag(QWidget* parent) : cPlaceholderPage("InputNag", parent) {} };
struct InputAsFoundLive : cPlaceholderPage { explicit InputAsFoundLive(QWidget* parent) : cPlaceholderPage("InputAsFoundLive", parent) {} };
struct InputDirection : cPlaceholderPage { explicit InputDirection(QWidget* parent) : cPlaceholderPage("InputDirection", parent) {} };
struct InputOption : cPlaceholderPage { explicit InputOption(QWidget* parent) : cPlaceholderPage("InputOption", parent) {} };
