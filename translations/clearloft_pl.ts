<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>zainstalowane pakiety (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm, yarn lub pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>wynik kompilacji (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>folder kompilacji (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>pamięć podręczna kodu bajtowego (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>wynik kompilacji (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>środowiska testowe (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>środowiska testowe (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>środowisko wirtualne (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv (najpierw sprawdź: pakiety trzeba zainstalować ponownie)</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv tworzy go ponownie (najpierw sprawdź: pakiety trzeba zainstalować ponownie)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>pamięć podręczna</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>programy, które z niej korzystają</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>programy, które z niej korzystają, tworzą ją ponownie</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>pamięć podręczna pakietów (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>pamięć podręczna pakietów (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>pamięć podręczna pakietów (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>pamięć podręczna pakietów (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>kosz</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>nic: opróżnienie kosza usuwa go na zawsze</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>opróżnienie kosza usuwa na zawsze jego zawartość</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>pamięć podręczna pakietów (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt, który pobiera je ponownie</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt pobiera ponownie swoje pliki .deb</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 tworzy go ponownie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>Rozpoznany po %1 obok</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>Rozpoznany po %1 w środku</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>Rozpoznany po położeniu</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>Przenieś zaznaczone foldery do kosza (Delete)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>Usuń na zawsze zaznaczone foldery i opróżnij zaznaczony kosz (Shift+Delete)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>Rozmiar na dysku</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>Odtwarza</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>Przeskanuj folder, aby zobaczyć, co można w nim bezpiecznie wyczyścić.</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>Nie znaleziono niczego, co narzędzie tworzy ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>Znaleziono %n folder. Zaznacz te do wyczyszczenia.</numerusform>
            <numerusform>Znaleziono %n foldery. Zaznacz te do wyczyszczenia.</numerusform>
            <numerusform>Znaleziono %n folderów. Zaznacz te do wyczyszczenia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>Wyczyszczenie %n zaznaczonego folderu zwalnia %1 na dysku.</numerusform>
            <numerusform>Wyczyszczenie %n zaznaczonych folderów zwalnia %1 na dysku.</numerusform>
            <numerusform>Wyczyszczenie %n zaznaczonych folderów zwalnia %1 na dysku.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>Zaznacz wszystkie tego rodzaju</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>Odznacz wszystkie tego rodzaju</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>nic: opróżnienie Kosza usuwa go na zawsze</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>opróżnienie Kosza usuwa na zawsze jego zawartość</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Przenieś do Kosza</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>Przenieś zaznaczone foldery do Kosza (Delete)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>Usuń na zawsze zaznaczone foldery i opróżnij zaznaczony Kosz (Shift+Delete)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Pokaż w Eksploratorze plików</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>bez rozszerzenia</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>inne typy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udział</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Typy plików</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Typy plików</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Enter lub dwukrotne kliknięcie wyświetla największe pliki tego typu</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>Kliknij dwukrotnie typ, aby wyświetlić jego największe pliki</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Największe pliki</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Wszystkie typy</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>Ponownie wyświetl największe pliki wszystkich typów</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Największe pliki</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>Wyświetlane są tylko pliki %1.</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>Wyświetlane są tylko pliki bez rozszerzenia.</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>Wyświetlane są tylko pliki innych typów.</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - Wykrywacz dużych plików</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - Znajdź i usuń duże pliki</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 Folder:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>Skanuj folder nadrzędny (%1)</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ Min. rozmiar (MB):</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Rozpocznij skanowanie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>Nie wychodź poza ten system plików</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 Wyniki:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Usuń zaznaczone</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 Wyczyść wyniki</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ Postaw mi kawę</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>Więcej podobnych narzędzi znajdziesz na %1.</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>Wybierz dysk lub folder do skanowania</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>Ścieżka nie istnieje: %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>Najpierw wybierz folder</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Skanowanie…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 Skanowanie %1…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>Zatrzymano: znaleziono %n element</numerusform>
            <numerusform>Zatrzymano: znaleziono %n elementy</numerusform>
            <numerusform>Zatrzymano: znaleziono %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ Znaleziono %n element</numerusform>
            <numerusform>✓ Znaleziono %n elementy</numerusform>
            <numerusform>✓ Znaleziono %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>Mierzenie %1: liczba plików: %2, dotąd %3</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Zaznaczono %n element</numerusform>
            <numerusform>Zaznaczono %n elementy</numerusform>
            <numerusform>Zaznaczono %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>Zaznaczono %1, zwalnia %2 na dysku</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>Miejsce (%1) zostanie zwolnione po opróżnieniu kosza.</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>Zwolni to %1 na dysku.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>Licz wszystkie poziomy</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>Pokaż rozmiary z plikami na każdej głębokości, nie tylko do dziesięciu poziomów</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Porównaj z:</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>Od czasu skanowania zmieniono %1</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>punkt montowania: %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>nieznany system plików</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Przenieś do Kosza</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>Miejsce (%1) zostanie zwolnione po opróżnieniu Kosza.</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Największe pliki</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>Pokaż lub ukryj największe pliki na dowolnej głębokości (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Typy plików</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>Pokaż lub ukryj, ile zajmuje każdy typ plików (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>Bezpieczne do wyczyszczenia</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>Pokaż lub ukryj foldery, które narzędzia tworzą ponownie, np. pamięci podręczne i wyniki kompilacji (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>Pokaż lub ukryj mapę folderu, każdy kafelek tak duży jak jego zawartość (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>Pokaż lub ukryj widoki obok wyników</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>nieznany typ</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>bez rozszerzenia</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>inne typy</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>Nic do pokazania</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>Plik typu %1</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>Pozostałe pliki, każdy zbyt mały, by go pokazać</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1% z %2</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1, %2% z %3</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>Pokazano %1 największych z %n elementu</numerusform>
            <numerusform>Pokazano %1 największych z %n elementów</numerusform>
            <numerusform>Pokazano %1 największych z %n elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>Nie udało się odczytać %n folderu; jego zawartość nie jest liczona</numerusform>
            <numerusform>Nie udało się odczytać %n folderów; ich zawartość nie jest liczona</numerusform>
            <numerusform>Nie udało się odczytać %n folderów; ich zawartość nie jest liczona</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>oraz %n kolejny</numerusform>
            <numerusform>oraz %n kolejne</numerusform>
            <numerusform>oraz %n kolejnych</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>Rozmiary obejmują pliki do 10 poziomów w głąb; %1 leży głębiej</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>Pominięto %n punkt montowania</numerusform>
            <numerusform>Pominięto %n punkty montowania</numerusform>
            <numerusform>Pominięto %n punktów montowania</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>Pominięto: %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>oraz kolejne punkty montowania: %1</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>Rozmiary obejmują pliki do 10 poziomów w głąb; %1 leży głębiej; „Licz wszystkie poziomy” pokazuje %n element więcej</numerusform>
            <numerusform>Rozmiary obejmują pliki do 10 poziomów w głąb; %1 leży głębiej; „Licz wszystkie poziomy” pokazuje %n elementy więcej</numerusform>
            <numerusform>Rozmiary obejmują pliki do 10 poziomów w głąb; %1 leży głębiej; „Licz wszystkie poziomy” pokazuje %n elementów więcej</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>Czy na pewno usunąć %n element?

Tej operacji nie można cofnąć.</numerusform>
            <numerusform>Czy na pewno usunąć %n elementy?

Tej operacji nie można cofnąć.</numerusform>
            <numerusform>Czy na pewno usunąć %n elementów?

Tej operacji nie można cofnąć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>Usuwanie elementów</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Usuwanie elementów…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>Usunięto %n element</numerusform>
            <numerusform>Usunięto %n elementy</numerusform>
            <numerusform>Usunięto %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>Częściowy błąd</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>Usunięte elementy: %1; nieusunięte: %2</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>Błąd usuwania: %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>Błąd podczas usuwania</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>Potwierdź przeniesienie do kosza</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>Przenieść %n element do kosza?

Można go przywrócić, dopóki kosz nie zostanie opróżniony.</numerusform>
            <numerusform>Przenieść %n elementy do kosza?

Można je przywrócić, dopóki kosz nie zostanie opróżniony.</numerusform>
            <numerusform>Przenieść %n elementów do kosza?

Można je przywrócić, dopóki kosz nie zostanie opróżniony.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>Przenoszenie do kosza</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>Przenoszenie elementów do kosza…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>Przeniesiono do kosza %n element</numerusform>
            <numerusform>Przeniesiono do kosza %n elementy</numerusform>
            <numerusform>Przeniesiono do kosza %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>Przeniesione do kosza: %1; nieprzeniesione: %2</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>Błąd przenoszenia do kosza: %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>Błąd podczas przenoszenia do kosza</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>Czy na pewno usunąć %1?

Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>Nie można usunąć %1</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>Czy na pewno przenieść %1 do kosza?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Przeniesiono %1 do kosza</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Nie można przenieść %1 do kosza</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nie zaznaczono żadnych elementów</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>Nie można przenieść do kosza %n elementu</numerusform>
            <numerusform>Nie można przenieść do kosza %n elementów</numerusform>
            <numerusform>Nie można przenieść do kosza %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>punkt montowania</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>oraz %n kolejny</numerusform>
            <numerusform>oraz %n kolejne</numerusform>
            <numerusform>oraz %n kolejnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>Zostanie zachowany %n element: %1</numerusform>
            <numerusform>Zostaną zachowane %n elementy: %1</numerusform>
            <numerusform>Zostanie zachowanych %n elementów: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>Łączny rozmiar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>Przeniesiono do kosza %1 z %n elementu.</numerusform>
            <numerusform>Przeniesiono do kosza %1 z %n elementów.</numerusform>
            <numerusform>Przeniesiono do kosza %1 z %n elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>Usunięto %1 z %n elementu.</numerusform>
            <numerusform>Usunięto %1 z %n elementów.</numerusform>
            <numerusform>Usunięto %1 z %n elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n element pozostał nietknięty.</numerusform>
            <numerusform>%n elementy pozostały nietknięte.</numerusform>
            <numerusform>%n elementów pozostało nietkniętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>Nie można przenieść do kosza %n elementu.</numerusform>
            <numerusform>Nie można przenieść do kosza %n elementów.</numerusform>
            <numerusform>Nie można przenieść do kosza %n elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>Nie można usunąć %n elementu.</numerusform>
            <numerusform>Nie można usunąć %n elementów.</numerusform>
            <numerusform>Nie można usunąć %n elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>Nic do usunięcia</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>Nic nie zostałoby usunięte: zostanie zachowany %n element.</numerusform>
            <numerusform>Nic nie zostałoby usunięte: zostaną zachowane %n elementy.</numerusform>
            <numerusform>Nic nie zostałoby usunięte: zostanie zachowanych %n elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>Licząc wszystkie poziomy, usunięcie obejmuje łącznie %1.</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>Potwierdź przeniesienie do Kosza</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>Przenieść %n element do Kosza?

Można go przywrócić, dopóki Kosz nie zostanie opróżniony.</numerusform>
            <numerusform>Przenieść %n elementy do Kosza?

Można je przywrócić, dopóki Kosz nie zostanie opróżniony.</numerusform>
            <numerusform>Przenieść %n elementów do Kosza?

Można je przywrócić, dopóki Kosz nie zostanie opróżniony.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>Przenoszenie do Kosza</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>Przenoszenie elementów do Kosza…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>Przeniesiono do Kosza %n element</numerusform>
            <numerusform>Przeniesiono do Kosza %n elementy</numerusform>
            <numerusform>Przeniesiono do Kosza %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>Przeniesione do Kosza: %1; nieprzeniesione: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>Nie można przenieść do Kosza %n elementu</numerusform>
            <numerusform>Nie można przenieść do Kosza %n elementów</numerusform>
            <numerusform>Nie można przenieść do Kosza %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>Błąd przenoszenia do Kosza: %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>Błąd podczas przenoszenia do Kosza</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>Czy na pewno przenieść %1 do Kosza?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>Przeniesiono %1 do Kosza</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>Nie można przenieść %1 do Kosza</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>Przeniesiono do Kosza %1 z %n elementu.</numerusform>
            <numerusform>Przeniesiono do Kosza %1 z %n elementów.</numerusform>
            <numerusform>Przeniesiono do Kosza %1 z %n elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>Nie można przenieść do Kosza %n elementu.</numerusform>
            <numerusform>Nie można przenieść do Kosza %n elementów.</numerusform>
            <numerusform>Nie można przenieść do Kosza %n elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>Opróżnij kosz</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>Usunąć na zawsze wszystko z kosza?

Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>Opróżnianie kosza</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>Opróżnianie kosza...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>Zatrzymano opróżnianie kosza po usunięciu %n elementu.</numerusform>
            <numerusform>Zatrzymano opróżnianie kosza po usunięciu %n elementów.</numerusform>
            <numerusform>Zatrzymano opróżnianie kosza po usunięciu %n elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>Kosz opróżniony: usunięto %n element.</numerusform>
            <numerusform>Kosz opróżniony: usunięto %n elementy.</numerusform>
            <numerusform>Kosz opróżniony: usunięto %n elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>Nie udało się opróżnić kosza.</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>Opróżnij Kosz</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>Usunąć na zawsze wszystko z Kosza?

Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>Opróżnianie Kosza</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>Opróżnianie Kosza...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>Zatrzymano opróżnianie Kosza po usunięciu %n elementu.</numerusform><numerusform>Zatrzymano opróżnianie Kosza po usunięciu %n elementów.</numerusform><numerusform>Zatrzymano opróżnianie Kosza po usunięciu %n elementów.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>Kosz opróżniony: usunięto %n element.</numerusform><numerusform>Kosz opróżniony: usunięto %n elementy.</numerusform><numerusform>Kosz opróżniony: usunięto %n elementów.</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>Nie udało się opróżnić Kosza.</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 z %n elementu</numerusform>
            <numerusform>%1 z %n elementów</numerusform>
            <numerusform>%1 z %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>Oczekiwanie na zakończenie: %1</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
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
        <translation>folder</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>Na dysku: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>Zaznaczone do usunięcia</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Zaznacz %1</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>Pliki do 10 poziomów w głąb: %1
Pliki na wszystkich poziomach: %2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>Żaden menedżer plików nie odpowiedział dla %1.</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Pokaż w Eksploratorze plików</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Przenieś do Kosza</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>Eksplorator plików nie mógł pokazać %1.</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>Historia jest niedostępna: %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Ostatnie skanowanie</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>W porównaniu ze skanowaniem z %1: więcej o %2</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>W porównaniu ze skanowaniem z %1: mniej o %2</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>Od tego czasu zniknął %n element (%1)</numerusform>
            <numerusform>Od tego czasu zniknęły %n elementy (%1)</numerusform>
            <numerusform>Od tego czasu zniknęło %n elementów (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>oraz %1 kolejnych</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>Historia jest jeszcze zajęta: tego skanowania nie zapisano</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · tylko ten system plików</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>Bez zmian od skanowania z %1</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>Nie wybrano folderu</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Choose the folder to scan (%1)</source>
        <translation>Wybierz folder do skanowania (%1)</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>Skanuj wyświetlony folder (%1 lub %2)</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>Zatrzymaj skanowanie (%1)</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>Zaznacz lub odznacz wszystkie wiersze (%1 zaznacza wszystkie)</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>Przenieś zaznaczone elementy do kosza (%1)</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>Usuń trwale zaznaczone elementy (%1)</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Rozpocznij skanowanie</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Wyczyść wyniki</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>Postaw mi kawę</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>Min. rozmiar (MB)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>Folder do skanowania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>Rozmiar zaznaczonych elementów</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>Strzałki zmieniają wiersz, Spacja zaznacza wiersz, Enter otwiera folder, %1 lub %2 otwiera menu wiersza</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Postęp skanowania</translation>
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
        <translation>Przenieś zaznaczone elementy do Kosza (%1)</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowy</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>niepełne</translation>
    </message>
</context>
</TS>