<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Настройки головки</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Выбранная головка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Серийный номер поршня/цилиндра</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Единицы Kn</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn абсолютное</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn избыточное</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Тип давления</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Температурный коэффициент поршня</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Плотность П/Ц</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Коэффициент деформации (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Тип двигателя</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Предел двигателя</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Скорость двигателя</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Местное ускорение свободного падения</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Восстановить
копию</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Избыточное</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Коллекторный</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Бесколлекторный</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Головка с этим серийным номером уже есть</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>Изменение диапазона сбросит линейность этой головки.  Продолжить?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>Сохранить в интеллектуальную головку?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>Создать новый файл данных головки?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Сохранить данные головки?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Интеллектуальная головка сохранена</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Ошибка сохранения в интеллектуальную головку</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>Файл головки создан</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Ошибка создания файла</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Данные головки сохранены</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Ошибка сохранения данных головки</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Файл с таким именем уже есть.  Перезаписать?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>Восстановить резервную копию интеллектуальной головки?

Будут восстановлены все заводские данные (калибровка, значения Kn, скорость двигателя, предел двигателя, точность и т. д.)</translation>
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
    <message>
        <source>Verifying Smart Head</source>
        <translation>Проверка интеллектуальной головки</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Инициализация интеллектуальной головки</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Инициализация интеллектуальной головки
Остановка двигателя</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Чтение интеллектуальной головки</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Чтение резервной копии интеллектуальной головки</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Тайм-аут при чтении интеллектуальной головки</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Проверка интеллектуальной головки завершена</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Чтение интеллектуальной головки завершено</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Ошибка проверки интеллектуальной головки</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Ошибка чтения интеллектуальной головки</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Восстановление последних исправных данных в интеллектуальной головке.

Не отсоединяйте головку и не отключайте питание.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Запись в интеллектуальную головку.

Не отсоединяйте головку и не отключайте питание.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Ошибка записи в интеллектуальную головку. Подключите головку снова и нажмите OK.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Запись в интеллектуальную головку завершена</translation>
    </message>
</context>
</TS>
