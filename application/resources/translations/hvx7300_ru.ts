<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</context>
</TS>
