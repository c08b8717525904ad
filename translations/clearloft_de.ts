<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>installierte Pakete (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm, yarn oder pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>Build-Ausgabe (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>Build-Ordner (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>Bytecode-Cache (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>Build-Ausgabe (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>Testumgebungen (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>Testumgebungen (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>virtuelle Umgebung (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv (erst prüfen: Pakete müssen neu installiert werden)</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv erstellt ihn neu (erst prüfen: Pakete müssen neu installiert werden)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>die Programme, die ihn nutzen</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>die Programme, die ihn nutzen, erstellen ihn neu</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>Paket-Cache (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>Paket-Cache (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>Paket-Cache (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>Paket-Cache (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>nichts: Leeren des Papierkorbs löscht ihn endgültig</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>Leeren des Papierkorbs löscht seinen Inhalt endgültig</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>Paket-Cache (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt, das sie neu herunterlädt</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt lädt seine .deb-Dateien neu herunter</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 erstellt ihn neu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>Erkannt an %1 daneben</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>Erkannt an %1 darin</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>Erkannt an seinem Ort</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>Die markierten Ordner in den Papierkorb verschieben (Entf)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>Die markierten Ordner endgültig löschen und einen markierten Papierkorb leeren (Umschalt+Entf)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>Größe auf dem Datenträger</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>Neu erstellt von</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>Einen Ordner scannen, um zu sehen, was darin gefahrlos geleert werden kann.</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>Nichts gefunden, was ein Werkzeug neu erstellt.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>%n Ordner gefunden. Markieren Sie den zu leerenden.</numerusform>
            <numerusform>%n Ordner gefunden. Markieren Sie die zu leerenden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>Leeren von %n markiertem Ordner gibt %1 auf dem Datenträger frei.</numerusform>
            <numerusform>Leeren der %n markierten Ordner gibt %1 auf dem Datenträger frei.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>Alle dieser Art markieren</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>Alle dieser Art abwählen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>nichts: Leeren des Papierkorbs löscht ihn endgültig</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>Leeren des Papierkorbs löscht seinen Inhalt endgültig</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>Die markierten Ordner in den Papierkorb verschieben (Entf)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>Die markierten Ordner endgültig löschen und einen markierten Papierkorb leeren (Umschalt+Entf)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Im Explorer anzeigen</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>keine Endung</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>andere Typen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Eingabe oder ein Doppelklick listet die größten Dateien des Typs auf</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>Doppelklicken Sie auf einen Typ, um seine größten Dateien aufzulisten</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Größte Dateien</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>Wieder die größten Dateien aller Typen auflisten</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Größte Dateien</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>Nur %1-Dateien werden aufgelistet.</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>Nur Dateien ohne Endung werden aufgelistet.</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>Nur Dateien anderer Typen werden aufgelistet.</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>Scan läuft</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft – Große Dateien finden</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft – Große Dateien finden und entfernen</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 Ordner:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>Den übergeordneten Ordner scannen (%1)</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ Mindestgröße (MB):</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Scan starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>Im selben Dateisystem bleiben</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 Ergebnisse:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Auswahl löschen</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 Ergebnisse leeren</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ Kaffee spendieren</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>Weitere Werkzeuge dieser Art finden Sie auf %1.</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>Laufwerk oder Ordner zum Scannen wählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>Pfad existiert nicht: %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>Bitte wählen Sie zuerst einen Ordner</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scan läuft …</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 %1 wird gescannt …</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>Angehalten: %n Element gefunden</numerusform>
            <numerusform>Angehalten: %n Elemente gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ %n Element gefunden</numerusform>
            <numerusform>✓ %n Elemente gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten …</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>%1 wird gemessen – Dateien: %2, bisher %3</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n Element ausgewählt</numerusform>
            <numerusform>%n Elemente ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>%1 ausgewählt, gibt %2 auf dem Datenträger frei</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>Der Platz (%1) wird frei, sobald der Papierkorb geleert wird.</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>Dadurch werden %1 auf dem Datenträger frei.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>Alle Ebenen zählen</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>Größen zeigen, die Dateien in jeder Tiefe zählen, nicht nur bis zehn Ebenen</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 hat sich seit dem Scan geändert</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>Einhängepunkt: %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>unbekanntes Dateisystem</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>Der Platz (%1) wird frei, sobald der Papierkorb geleert wird.</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Größte Dateien</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>Die größten Dateien in jeder Tiefe zeigen oder ausblenden (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>Zeigen oder ausblenden, wie viel jeder Dateityp belegt (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>Sicher zu leeren</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>Ordner zeigen oder ausblenden, die Programme neu erzeugen, etwa Caches und Build-Ausgaben (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>Eine Karte des Ordners zeigen oder ausblenden, jede Kachel so groß wie ihr Inhalt (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>Die Ansichten neben den Ergebnissen zeigen oder ausblenden</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>unbekannter Typ</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>keine Endung</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>andere Typen</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>Nichts darzustellen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>Datei vom Typ %1</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>Weitere Dateien, jede zu klein zum Darstellen</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1 % von %2</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1, %2 % von %3</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>Die %1 größten von %n Element werden angezeigt</numerusform>
            <numerusform>Die %1 größten von %n Elementen werden angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden; sein Inhalt ist nicht mitgezählt</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden; ihr Inhalt ist nicht mitgezählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>Größen zählen Dateien bis 10 Ebenen tief; %1 in tieferen Ebenen</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>%n Einhängepunkt nicht durchsucht</numerusform>
            <numerusform>%n Einhängepunkte nicht durchsucht</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>Nicht durchsucht: %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>Weitere Einhängepunkte: %1</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>Größen zählen Dateien bis 10 Ebenen tief; %1 in tieferen Ebenen; „Alle Ebenen zählen“ listet %n Element mehr</numerusform>
            <numerusform>Größen zählen Dateien bis 10 Ebenen tief; %1 in tieferen Ebenen; „Alle Ebenen zählen“ listet %n Elemente mehr</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>Möchten Sie %n Element wirklich löschen?

Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Möchten Sie %n Elemente wirklich löschen?

Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>Elemente werden gelöscht</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Elemente werden gelöscht …</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>%n Element gelöscht</numerusform>
            <numerusform>%n Elemente gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>Teilweise fehlgeschlagen</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>Gelöschte Elemente: %1; nicht gelöscht: %2</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>Fehler beim Löschen: %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>Fehler beim Löschen</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>Verschieben in den Papierkorb bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>%n Element in den Papierkorb verschieben?

Sie können es wiederherstellen, bis der Papierkorb geleert wird.</numerusform>
            <numerusform>%n Elemente in den Papierkorb verschieben?

Sie können sie wiederherstellen, bis der Papierkorb geleert wird.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>Elemente werden in den Papierkorb verschoben …</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>%n Element in den Papierkorb verschoben</numerusform>
            <numerusform>%n Elemente in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>In den Papierkorb verschoben: %1; nicht verschoben: %2</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>Fehler beim Verschieben in den Papierkorb: %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>Fehler beim Verschieben in den Papierkorb</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>Möchten Sie %1 wirklich löschen?

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>Möchten Sie %1 wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 wurde in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Keine Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>%n Element konnte nicht in den Papierkorb verschoben werden</numerusform>
            <numerusform>%n Elemente konnten nicht in den Papierkorb verschoben werden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>ein Einhängepunkt</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>%n Element wird behalten: %1</numerusform>
            <numerusform>%n Elemente werden behalten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>Gesamtgröße: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>%1 von %n Element in den Papierkorb verschoben.</numerusform>
            <numerusform>%1 von %n Elementen in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>%1 von %n Element gelöscht.</numerusform>
            <numerusform>%1 von %n Elementen gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n Element blieb unangetastet.</numerusform>
            <numerusform>%n Elemente blieben unangetastet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>%n Element konnte nicht in den Papierkorb verschoben werden.</numerusform>
            <numerusform>%n Elemente konnten nicht in den Papierkorb verschoben werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>%n Element konnte nicht gelöscht werden.</numerusform>
            <numerusform>%n Elemente konnten nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>Nichts zu entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>Nichts würde entfernt: %n Element wird behalten.</numerusform>
            <numerusform>Nichts würde entfernt: %n Elemente werden behalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>Alle Ebenen gezählt, entfernt dies insgesamt %1.</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>Verschieben in den Papierkorb bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>%n Element in den Papierkorb verschieben?

Sie können es wiederherstellen, bis der Papierkorb geleert wird.</numerusform>
            <numerusform>%n Elemente in den Papierkorb verschieben?

Sie können sie wiederherstellen, bis der Papierkorb geleert wird.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>Elemente werden in den Papierkorb verschoben …</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>%n Element in den Papierkorb verschoben</numerusform>
            <numerusform>%n Elemente in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>In den Papierkorb verschoben: %1; nicht verschoben: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>%n Element konnte nicht in den Papierkorb verschoben werden</numerusform>
            <numerusform>%n Elemente konnten nicht in den Papierkorb verschoben werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>Fehler beim Verschieben in den Papierkorb: %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>Fehler beim Verschieben in den Papierkorb</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>Möchten Sie %1 wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>%1 wurde in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%1 von %n Element in den Papierkorb verschoben.</numerusform>
            <numerusform>%1 von %n Elementen in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%n Element konnte nicht in den Papierkorb verschoben werden.</numerusform>
            <numerusform>%n Elemente konnten nicht in den Papierkorb verschoben werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>Alles im Papierkorb endgültig löschen?

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>Papierkorb wird geleert</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>Papierkorb wird geleert...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>Leeren des Papierkorbs nach %n gelöschtem Element angehalten.</numerusform>
            <numerusform>Leeren des Papierkorbs nach %n gelöschten Elementen angehalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>Papierkorb geleert: %n Element gelöscht.</numerusform>
            <numerusform>Papierkorb geleert: %n Elemente gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>Der Papierkorb konnte nicht geleert werden.</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>Alles im Papierkorb endgültig löschen?

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>Papierkorb wird geleert</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>Papierkorb wird geleert...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>Leeren des Papierkorbs nach %n gelöschtem Element angehalten.</numerusform><numerusform>Leeren des Papierkorbs nach %n gelöschten Elementen angehalten.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>Papierkorb geleert: %n Element gelöscht.</numerusform><numerusform>Papierkorb geleert: %n Elemente gelöscht.</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>Der Papierkorb konnte nicht geleert werden.</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 von %n Element</numerusform>
            <numerusform>%1 von %n Elementen</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten …</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>Warten, bis %1 fertig ist</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Ordner</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>Auf dem Datenträger: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>Zum Entfernen ausgewählt</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>Dateien bis 10 Ebenen tief: %1
Dateien aller Ebenen: %2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>Keine Dateiverwaltung hat für %1 geantwortet.</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Im Explorer anzeigen</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>Der Explorer konnte %1 nicht anzeigen.</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>Verlauf nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Letzter Scan</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>Verglichen mit dem Scan vom %1: %2 mehr</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>Verglichen mit dem Scan vom %1: %2 weniger</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>%n Element seitdem verschwunden (%1)</numerusform>
            <numerusform>%n Elemente seitdem verschwunden (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>Weitere: %1</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>Der Verlauf ist noch beschäftigt: Dieser Scan wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · nur dieses Dateisystem</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>Keine Änderung seit dem Scan vom %1</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>Kein Ordner ausgewählt</translation>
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
        <translation>Den zu scannenden Ordner wählen (%1)</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>Den angezeigten Ordner scannen (%1 oder %2)</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>Den Scan anhalten (%1)</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>Alle Zeilen an- oder abhaken (%1 hakt alle an)</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>Die angehakten Elemente in den Papierkorb verschieben (%1)</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>Die angehakten Elemente endgültig löschen (%1)</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Ergebnisse leeren</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>Kaffee spendieren</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>Mindestgröße (MB)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>Der zu scannende Ordner</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>Größe der angehakten Elemente</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>Pfeiltasten wechseln die Zeile, Leertaste hakt eine Zeile an, Eingabe öffnet einen Ordner, %1 oder %2 öffnet das Menü der Zeile</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Scanfortschritt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Move the ticked items to the Recycle Bin (%1)</source>
        <translation>Die angehakten Elemente in den Papierkorb verschieben (%1)</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
</context>
</TS>