<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>EMM Baro</source>
        <translation>EMM баро</translation>
    </message>
    <message>
        <source>EMM Temp</source>
        <translation>EMM темп.</translation>
    </message>
    <message>
        <source>EMM Humidity</source>
        <translation>EMM влажность</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Темп. головки</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Остат. давл.</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Плотность газа</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Корр. деформации</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Корр. гравитации</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Корр. температуры</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Корр. плотности</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Головка:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>S/N П/Ц:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Единицы Kn:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn абсолютн.:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn избыточн.:</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>ТК:</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>Тип двигателя:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Предел двигателя:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Точность:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Тип давления:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Сведения о головке</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Головка</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Предел двигателя</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Ошибка сохранения данных головки</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Внимание:

Для неопределённости &quot;Premium&quot; головка и основание должны быть откалиброваны как пара. Неопределённость установлена на уровень &quot;Standard&quot;.</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Опорный уровень</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Температура газа</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Местное ускорение</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Плотность газа</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Азот</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Сухой воздух</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользоват.</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Британские</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Доп. единицы</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Температура головки</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Темп. окружающей среды</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Влажность среды</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Давление среды</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Остаточное давление</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Неопределённость</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Линейность головки</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Время после нуля</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Доп. индикация</translation>
    </message>
</context>
<context>
    <name>InputBoolean</name>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>QSlider</source>
        <translation>QSlider</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Выбор фильтра</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Выбор головки</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>Внимание! Выбрана недопустимая головка. Загрузка невозможна.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>Выбор головки избыточного давления невозможен, пока основание под вакуумом.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>Внимание! Абсолютная головка несовместима с основанием избыточного давления.

Продолжить?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>Удалить этот файл данных головки?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Ошибка удаления файла</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>Файл головки удалён</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Введите значение</translation>
    </message>
    <message>
        <source>.</source>
        <translation>,</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>InputLanguage</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>ВЛЕВО</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>ВПРАВО</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ПРЕРВАТЬ</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Выбор разрешения</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 цифр</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 цифр</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 цифр</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 цифр</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Отправка начального запроса тензодатчику</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Ожидание ответа тензодатчика</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Отправка запроса идентификатора</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Ожидание ответа с идентификатором</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Тензодатчик не найден</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Установка режима</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Чтение режима</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Установка нуля</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Ожидание ответа на установку нуля</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Запись параметров</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Установка единиц</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Чтение ответа о единицах</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Настройка внутренней калибровки</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Ожидание ответа внутренней калибровки</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Значения по умолчанию успешно загружены</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Конфигурация 1 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Конфигурация 2 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Конфигурация 3 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Конфигурация 4 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Конфигурация 1 успешно загружена</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Конфигурация 2 успешно загружена</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Конфигурация 3 успешно загружена</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Конфигурация 4 успешно загружена</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Резервное копирование энергонезависимой памяти выполнено</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Восстановление энергонезависимой памяти выполнено</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Очистка выполнена. Перезагрузите прибор</translation>
    </message>
</context>
</TS>
