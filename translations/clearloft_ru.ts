<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>установленные пакеты (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm, yarn или pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>результаты сборки (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>папка сборки (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>кэш байт-кода (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>результаты сборки (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>тестовые окружения (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>тестовые окружения (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>виртуальное окружение (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv (сначала проверьте: пакеты придётся установить заново)</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv создаст его заново (сначала проверьте: пакеты придётся установить заново)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>кэш</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>программы, которые его используют</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>программы, которые его используют, создадут его заново</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>кэш пакетов (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>кэш пакетов (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>кэш пакетов (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>кэш пакетов (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>корзина</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>ничто: очистка корзины удаляет всё навсегда</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>очистка корзины навсегда удаляет её содержимое</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>кэш пакетов (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt, который скачает их заново</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt заново скачает свои файлы .deb</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 создаст его заново</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>Определено по %1 рядом</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>Определено по %1 внутри</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>Определено по расположению</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>В корзину</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>Переместить отмеченные папки в корзину (Delete)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>Удалить отмеченные папки навсегда и очистить отмеченную корзину (Shift+Delete)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>Размер на диске</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>Кем создаётся заново</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>Просканируйте папку, чтобы увидеть, что в ней можно безопасно очистить.</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>Не найдено ничего, что инструмент создаёт заново.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>Найдена %n папка. Отметьте те, что нужно очистить.</numerusform>
            <numerusform>Найдено %n папки. Отметьте те, что нужно очистить.</numerusform>
            <numerusform>Найдено %n папок. Отметьте те, что нужно очистить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>Очистка %n отмеченной папки освободит %1 на диске.</numerusform>
            <numerusform>Очистка %n отмеченных папок освободит %1 на диске.</numerusform>
            <numerusform>Очистка %n отмеченных папок освободит %1 на диске.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>Отметить все этого вида</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>Снять отметку со всех этого вида</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>ничто: очистка Корзины удаляет всё навсегда</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>очистка Корзины навсегда удаляет её содержимое</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>В Корзину</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>Переместить отмеченные папки в Корзину (Delete)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>Удалить отмеченные папки навсегда и очистить отмеченную Корзину (Shift+Delete)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Показать в Проводнике</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>без расширения</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>другие типы</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Enter или двойной щелчок показывает крупнейшие файлы этого типа</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>Дважды щёлкните тип, чтобы показать его крупнейшие файлы</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Крупнейшие файлы</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Все типы</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>Снова показать крупнейшие файлы всех типов</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Крупнейшие файлы</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>Показаны только файлы %1.</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>Показаны только файлы без расширения.</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>Показаны только файлы других типов.</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>Идёт сканирование</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - поиск больших файлов</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - найдите и удалите большие файлы</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 Папка:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>Сканировать родительскую папку (%1)</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ Мин. размер (МБ):</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Начать сканирование</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>Не выходить за пределы файловой системы</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 Результаты:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>В корзину</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Удалить выбранное</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 Очистить результаты</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ Угостите меня кофе</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>Другие подобные инструменты — на %1.</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>Выберите диск или папку для сканирования</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>Путь не существует: %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>Сначала выберите папку</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Сканирование…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 Сканирование %1…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>Остановлено: найден %n элемент</numerusform>
            <numerusform>Остановлено: найдено %n элемента</numerusform>
            <numerusform>Остановлено: найдено %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ Найден %n элемент</numerusform>
            <numerusform>✓ Найдено %n элемента</numerusform>
            <numerusform>✓ Найдено %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Остановка…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>Измеряется %1: файлов — %2, пока %3</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Выбран %n элемент</numerusform>
            <numerusform>Выбрано %n элемента</numerusform>
            <numerusform>Выбрано %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>Выбрано %1, освободится %2 на диске</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>Место (%1) освободится после очистки корзины.</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>На диске освободится %1.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Экспорт результатов</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>Учитывать все уровни</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>Показывать размеры с учётом файлов на любой глубине, а не только до десятого уровня</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Сравнить с:</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 изменилось после сканирования</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>точка монтирования: %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>неизвестная файловая система</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>В Корзину</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>Место (%1) освободится после очистки Корзины.</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Крупнейшие файлы</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>Показать или скрыть крупнейшие файлы на любой глубине (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>Показать или скрыть, сколько занимает каждый тип файлов (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>Можно очистить</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>Показать или скрыть папки, которые программы создают заново, например кэши и результаты сборки (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>Показать или скрыть карту папки, каждая плитка по размеру содержимого (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>Показать или скрыть виды рядом с результатами</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>неизвестный тип</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>без расширения</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>другие типы</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>Нечего показать</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>Файл типа %1</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>Другие файлы, каждый слишком мал для показа</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1 % от %2</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1, %2 % от %3</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>Показаны %1 самых больших из %n элемента</numerusform>
            <numerusform>Показаны %1 самых больших из %n элементов</numerusform>
            <numerusform>Показаны %1 самых больших из %n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>Не удалось прочитать %n папку; её содержимое не учтено</numerusform>
            <numerusform>Не удалось прочитать %n папки; их содержимое не учтено</numerusform>
            <numerusform>Не удалось прочитать %n папок; их содержимое не учтено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>Размеры учитывают файлы до 10 уровней вложенности; глубже находится %1</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>Пропущена %n точка монтирования</numerusform>
            <numerusform>Пропущены %n точки монтирования</numerusform>
            <numerusform>Пропущено %n точек монтирования</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>и ещё точек монтирования: %1</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>Размеры учитывают файлы до 10 уровней вложенности; глубже находится %1; «Учитывать все уровни» покажет ещё %n элемент</numerusform>
            <numerusform>Размеры учитывают файлы до 10 уровней вложенности; глубже находится %1; «Учитывать все уровни» покажет ещё %n элемента</numerusform>
            <numerusform>Размеры учитывают файлы до 10 уровней вложенности; глубже находится %1; «Учитывать все уровни» покажет ещё %n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>Удалить %n элемент?

Это действие нельзя отменить.</numerusform>
            <numerusform>Удалить %n элемента?

Это действие нельзя отменить.</numerusform>
            <numerusform>Удалить %n элементов?

Это действие нельзя отменить.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>Удаление элементов</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Удаление элементов…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>Удалён %n элемент</numerusform>
            <numerusform>Удалено %n элемента</numerusform>
            <numerusform>Удалено %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>Частичная ошибка</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>Удалено элементов: %1; не удалось удалить: %2</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>Ошибка удаления: %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>Ошибка при удалении</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>Подтверждение перемещения в корзину</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>Переместить %n элемент в корзину?

Его можно восстановить, пока корзина не очищена.</numerusform>
            <numerusform>Переместить %n элемента в корзину?

Их можно восстановить, пока корзина не очищена.</numerusform>
            <numerusform>Переместить %n элементов в корзину?

Их можно восстановить, пока корзина не очищена.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>Перемещение в корзину</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>Перемещение элементов в корзину…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>В корзину перемещён %n элемент</numerusform>
            <numerusform>В корзину перемещено %n элемента</numerusform>
            <numerusform>В корзину перемещено %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>Перемещено в корзину: %1; не удалось переместить: %2</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>Ошибка перемещения в корзину: %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>Ошибка при перемещении в корзину</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>Удалить %1?

Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>Не удалось удалить %1</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>Переместить %1 в корзину?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 перемещено в корзину</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Не удалось переместить %1 в корзину</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>Не удалось переместить в корзину %n элемент</numerusform>
            <numerusform>Не удалось переместить в корзину %n элемента</numerusform>
            <numerusform>Не удалось переместить в корзину %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>точка монтирования</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>Будет сохранён %n элемент: %1</numerusform>
            <numerusform>Будут сохранены %n элемента: %1</numerusform>
            <numerusform>Будет сохранено %n элементов: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>Общий размер: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>В корзину перемещено %1 из %n элемента.</numerusform>
            <numerusform>В корзину перемещено %1 из %n элементов.</numerusform>
            <numerusform>В корзину перемещено %1 из %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>Удалено %1 из %n элемента.</numerusform>
            <numerusform>Удалено %1 из %n элементов.</numerusform>
            <numerusform>Удалено %1 из %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>Не затронут %n элемент.</numerusform>
            <numerusform>Не затронуты %n элемента.</numerusform>
            <numerusform>Не затронуто %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>Не удалось переместить в корзину %n элемент.</numerusform>
            <numerusform>Не удалось переместить в корзину %n элемента.</numerusform>
            <numerusform>Не удалось переместить в корзину %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>Не удалось удалить %n элемент.</numerusform>
            <numerusform>Не удалось удалить %n элемента.</numerusform>
            <numerusform>Не удалось удалить %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>Нечего удалять</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>Ничего не будет удалено: будет сохранён %n элемент.</numerusform>
            <numerusform>Ничего не будет удалено: будут сохранены %n элемента.</numerusform>
            <numerusform>Ничего не будет удалено: будет сохранено %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>С учётом всех уровней удаление затрагивает всего %1.</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>Подтверждение перемещения в Корзину</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>Переместить %n элемент в Корзину?

Его можно восстановить, пока Корзина не очищена.</numerusform>
            <numerusform>Переместить %n элемента в Корзину?

Их можно восстановить, пока Корзина не очищена.</numerusform>
            <numerusform>Переместить %n элементов в Корзину?

Их можно восстановить, пока Корзина не очищена.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>Перемещение в Корзину</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>Перемещение элементов в Корзину…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>В Корзину перемещён %n элемент</numerusform>
            <numerusform>В Корзину перемещено %n элемента</numerusform>
            <numerusform>В Корзину перемещено %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>Перемещено в Корзину: %1; не удалось переместить: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>Не удалось переместить в Корзину %n элемент</numerusform>
            <numerusform>Не удалось переместить в Корзину %n элемента</numerusform>
            <numerusform>Не удалось переместить в Корзину %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>Ошибка перемещения в Корзину: %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>Ошибка при перемещении в Корзину</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>Переместить %1 в Корзину?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>%1 перемещено в Корзину</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>Не удалось переместить %1 в Корзину</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>В Корзину перемещено %1 из %n элемента.</numerusform>
            <numerusform>В Корзину перемещено %1 из %n элементов.</numerusform>
            <numerusform>В Корзину перемещено %1 из %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>Не удалось переместить в Корзину %n элемент.</numerusform>
            <numerusform>Не удалось переместить в Корзину %n элемента.</numerusform>
            <numerusform>Не удалось переместить в Корзину %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>Удалить навсегда всё содержимое корзины?

Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>Очистка корзины</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>Очистка корзины...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>Очистка корзины остановлена после удаления %n элемента.</numerusform>
            <numerusform>Очистка корзины остановлена после удаления %n элементов.</numerusform>
            <numerusform>Очистка корзины остановлена после удаления %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>Корзина очищена: удалён %n элемент.</numerusform>
            <numerusform>Корзина очищена: удалено %n элемента.</numerusform>
            <numerusform>Корзина очищена: удалено %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>Не удалось очистить корзину.</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>Очистить Корзину</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>Удалить навсегда всё содержимое Корзины?

Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>Очистка Корзины</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>Очистка Корзины...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>Очистка Корзины остановлена после удаления %n элемента.</numerusform><numerusform>Очистка Корзины остановлена после удаления %n элементов.</numerusform><numerusform>Очистка Корзины остановлена после удаления %n элементов.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>Корзина очищена: удалён %n элемент.</numerusform><numerusform>Корзина очищена: удалено %n элемента.</numerusform><numerusform>Корзина очищена: удалено %n элементов.</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>Не удалось очистить Корзину.</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 из %n элемента</numerusform>
            <numerusform>%1 из %n элементов</numerusform>
            <numerusform>%1 из %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Остановка…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>Ожидание завершения: %1</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>На диске: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>Выбрано для удаления</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Выбрать %1</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>Файлы до 10 уровней вложенности: %1
Файлы на всех уровнях: %2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>В корзину</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>Ни один файловый менеджер не ответил для %1.</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Показать в Проводнике</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>В Корзину</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>Проводнику не удалось показать %1.</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>История недоступна: %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Последнее сканирование</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>По сравнению со сканированием от %1: на %2 больше</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>По сравнению со сканированием от %1: на %2 меньше</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>С тех пор исчез %n элемент (%1)</numerusform>
            <numerusform>С тех пор исчезли %n элемента (%1)</numerusform>
            <numerusform>С тех пор исчезло %n элементов (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>История ещё занята: это сканирование не сохранено</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · только эта файловая система</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>Без изменений со сканирования от %1</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>Папка не выбрана</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Choose the folder to scan (%1)</source>
        <translation>Выбрать папку для сканирования (%1)</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>Сканировать показанную папку (%1 или %2)</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>Остановить сканирование (%1)</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>Отметить или снять отметку со всех строк (%1 отмечает все)</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>Переместить отмеченные элементы в корзину (%1)</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>Удалить отмеченные элементы безвозвратно (%1)</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Начать сканирование</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Удалить выбранное</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Очистить результаты</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>Угостите меня кофе</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>Мин. размер (МБ)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>Папка для сканирования</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>Размер отмеченных элементов</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>Стрелки переходят между строками, Пробел отмечает строку, Enter открывает папку, %1 или %2 открывает меню строки</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Ход сканирования</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Move the ticked items to the Recycle Bin (%1)</source>
        <translation>Переместить отмеченные элементы в Корзину (%1)</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>неполно</translation>
    </message>
</context>
</TS>