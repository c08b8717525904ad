<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>pacchetti installati (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm, yarn o pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>output di compilazione (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>cartella di compilazione (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>cache del bytecode (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>output di compilazione (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>ambienti di test (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>ambienti di test (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>ambiente virtuale (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv (da controllare prima: i pacchetti vanno reinstallati)</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv lo ricrea (da controllare prima: i pacchetti vanno reinstallati)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>cache</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>i programmi che la usano</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>i programmi che la usano la ricreano</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>cache dei pacchetti (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>cache dei pacchetti (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>cache dei pacchetti (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>cache dei pacchetti (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>cestino</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>niente: svuotare il cestino lo elimina per sempre</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>svuotare il cestino elimina per sempre ciò che contiene</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>cache dei pacchetti (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt, che li scarica di nuovo</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt scarica di nuovo i suoi file .deb</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 lo ricrea</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>Riconosciuto da %1 accanto</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>Riconosciuto da %1 al suo interno</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>Riconosciuto dalla posizione</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>Sposta nel cestino le cartelle spuntate (Canc)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>Elimina per sempre le cartelle spuntate e svuota un cestino spuntato (Maiusc+Canc)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>Dimensione su disco</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>Ricreato da</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>Analizza una cartella per vedere cosa si può svuotare senza rischi.</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>Non è stato trovato nulla che uno strumento ricrei.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>%n cartella trovata. Spunta quelle da svuotare.</numerusform>
            <numerusform>%n cartelle trovate. Spunta quelle da svuotare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>Svuotare %n cartella spuntata libera %1 su disco.</numerusform>
            <numerusform>Svuotare le %n cartelle spuntate libera %1 su disco.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>Spunta tutti di questo tipo</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>Togli la spunta a tutti di questo tipo</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>niente: svuotare il Cestino lo elimina per sempre</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>svuotare il Cestino elimina per sempre ciò che contiene</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Sposta nel Cestino</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>Sposta nel Cestino le cartelle spuntate (Canc)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>Elimina per sempre le cartelle spuntate e svuota un Cestino spuntato (Maiusc+Canc)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Mostra in Esplora file</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>nessuna estensione</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>altri tipi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Invio o un doppio clic elenca i file più grandi del tipo</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>Fai doppio clic su un tipo per elencarne i file più grandi</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>File più grandi</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>Elenca di nuovo i file più grandi di ogni tipo</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>File più grandi</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>Sono elencati solo i file %1.</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>Sono elencati solo i file senza estensione.</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>Sono elencati solo i file di altri tipi.</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>Analisi in corso</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - Rilevatore di file grandi</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - Trova e rimuovi i file grandi</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 Cartella:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>Analizza la cartella superiore (%1)</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ Dim. minima (MB):</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Avvia analisi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>Resta su questo file system</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 Risultati:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Elimina selezionati</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 Cancella risultati</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ Offrimi un caffè</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>Visita %1 per altri strumenti come questo.</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>Scegli l'unità o la cartella da analizzare</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>Il percorso non esiste: %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>Scegli prima una cartella</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 Analisi di %1…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>Fermato: %n elemento trovato</numerusform>
            <numerusform>Fermato: %n elementi trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ %n elemento trovato</numerusform>
            <numerusform>✓ %n elementi trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arresto in corso…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>Misurazione di %1: file: %2, %3 finora</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n elemento selezionato</numerusform>
            <numerusform>%n elementi selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>%1 selezionati, libera %2 su disco</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>Lo spazio (%1) viene liberato quando si svuota il cestino.</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>Questo libera %1 su disco.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Esporta risultati</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>Conta ogni livello</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>Mostra dimensioni che contano i file a ogni profondità, non solo fino a dieci livelli</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Confronta con:</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 è cambiato dopo l'analisi</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>punto di montaggio: %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>file system sconosciuto</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Sposta nel Cestino</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>Lo spazio (%1) viene liberato quando si svuota il Cestino.</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>File più grandi</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>Mostra o nascondi i file più grandi a qualsiasi profondità (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>Mostra o nascondi quanto occupa ogni tipo di file (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>Sicuro da svuotare</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>Mostra o nascondi le cartelle che gli strumenti ricreano, come cache e output di compilazione (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>Mostra o nascondi una mappa della cartella, ogni riquadro grande quanto il suo contenuto (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>Mostra o nascondi le viste accanto ai risultati</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>tipo sconosciuto</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>nessuna estensione</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>altri tipi</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>Niente da mostrare</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>File di tipo %1</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>Altri file, ognuno troppo piccolo da mostrare</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1% di %2</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1, %2% di %3</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>Mostrati i %1 più grandi di %n elemento</numerusform>
            <numerusform>Mostrati i %1 più grandi di %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>Impossibile leggere %n cartella; il suo contenuto non è conteggiato</numerusform>
            <numerusform>Impossibile leggere %n cartelle; il loro contenuto non è conteggiato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>Le dimensioni contano i file fino a 10 livelli; %1 è più in profondità</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>%n punto di montaggio non esplorato</numerusform>
            <numerusform>%n punti di montaggio non esplorati</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>Non esplorato: %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>e altri punti di montaggio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>Le dimensioni contano i file fino a 10 livelli; %1 è più in profondità; «Conta ogni livello» elenca %n elemento in più</numerusform>
            <numerusform>Le dimensioni contano i file fino a 10 livelli; %1 è più in profondità; «Conta ogni livello» elenca %n elementi in più</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>Eliminare davvero %n elemento?

Questa azione non può essere annullata.</numerusform>
            <numerusform>Eliminare davvero %n elementi?

Questa azione non può essere annullata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>Eliminazione elementi</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Eliminazione degli elementi…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fatto</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>%n elemento eliminato</numerusform>
            <numerusform>%n elementi eliminati</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>Errore parziale</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>Elementi eliminati: %1; non eliminati: %2</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>Errore durante l'eliminazione: %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>Errore durante l'eliminazione</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>Conferma spostamento nel cestino</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>Spostare %n elemento nel cestino?

Potrai ripristinarlo finché il cestino non viene svuotato.</numerusform>
            <numerusform>Spostare %n elementi nel cestino?

Potrai ripristinarli finché il cestino non viene svuotato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>Spostamento nel cestino</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>Spostamento degli elementi nel cestino…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>%n elemento spostato nel cestino</numerusform>
            <numerusform>%n elementi spostati nel cestino</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>Spostati nel cestino: %1; non spostati: %2</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>Errore durante lo spostamento nel cestino: %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>Errore durante lo spostamento nel cestino</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>Eliminare davvero %1?

Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>Impossibile eliminare %1</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>Spostare davvero %1 nel cestino?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 è stato spostato nel cestino</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Impossibile spostare %1 nel cestino</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>Impossibile spostare %n elemento nel cestino</numerusform>
            <numerusform>Impossibile spostare %n elementi nel cestino</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>un punto di montaggio</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>%n elemento verrà mantenuto: %1</numerusform>
            <numerusform>%n elementi verranno mantenuti: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>Dimensione totale: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>Spostati nel cestino %1 di %n elemento.</numerusform>
            <numerusform>Spostati nel cestino %1 di %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>Eliminati %1 di %n elemento.</numerusform>
            <numerusform>Eliminati %1 di %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n elemento non è stato toccato.</numerusform>
            <numerusform>%n elementi non sono stati toccati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>Impossibile spostare nel cestino %n elemento.</numerusform>
            <numerusform>Impossibile spostare nel cestino %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>Impossibile eliminare %n elemento.</numerusform>
            <numerusform>Impossibile eliminare %n elementi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>Niente da rimuovere</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>Non verrebbe rimosso nulla: %n elemento verrà mantenuto.</numerusform>
            <numerusform>Non verrebbe rimosso nulla: %n elementi verranno mantenuti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>Contando ogni livello, la rimozione riguarda %1 in tutto.</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>Conferma spostamento nel Cestino</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>Spostare %n elemento nel Cestino?

Potrai ripristinarlo finché il Cestino non viene svuotato.</numerusform>
            <numerusform>Spostare %n elementi nel Cestino?

Potrai ripristinarli finché il Cestino non viene svuotato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>Spostamento nel Cestino</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>Spostamento degli elementi nel Cestino…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>%n elemento spostato nel Cestino</numerusform>
            <numerusform>%n elementi spostati nel Cestino</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>Spostati nel Cestino: %1; non spostati: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>Impossibile spostare %n elemento nel Cestino</numerusform>
            <numerusform>Impossibile spostare %n elementi nel Cestino</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>Errore durante lo spostamento nel Cestino: %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>Errore durante lo spostamento nel Cestino</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>Spostare davvero %1 nel Cestino?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>%1 è stato spostato nel Cestino</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>Impossibile spostare %1 nel Cestino</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>Spostati nel Cestino %1 di %n elemento.</numerusform>
            <numerusform>Spostati nel Cestino %1 di %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>Impossibile spostare nel Cestino %n elemento.</numerusform>
            <numerusform>Impossibile spostare nel Cestino %n elementi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>Svuota il cestino</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>Eliminare per sempre tutto ciò che è nel cestino?

Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>Svuotamento del cestino</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>Svuotamento del cestino...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>Svuotamento del cestino interrotto dopo aver eliminato %n elemento.</numerusform>
            <numerusform>Svuotamento del cestino interrotto dopo aver eliminato %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>Cestino svuotato: %n elemento eliminato.</numerusform>
            <numerusform>Cestino svuotato: %n elementi eliminati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>Impossibile svuotare il cestino.</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>Svuota il Cestino</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>Eliminare per sempre tutto ciò che è nel Cestino?

Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>Svuotamento del Cestino</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>Svuotamento del Cestino...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>Svuotamento del Cestino interrotto dopo aver eliminato %n elemento.</numerusform><numerusform>Svuotamento del Cestino interrotto dopo aver eliminato %n elementi.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>Cestino svuotato: %n elemento eliminato.</numerusform><numerusform>Cestino svuotato: %n elementi eliminati.</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>Impossibile svuotare il Cestino.</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 di %n elemento</numerusform>
            <numerusform>%1 di %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arresto in corso…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>In attesa del termine di %1</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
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
        <translation>cartella</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>Su disco: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>Selezionato per la rimozione</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleziona %1</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>File fino a 10 livelli: %1
File a ogni livello: %2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>Nessun gestore file ha risposto per %1.</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Mostra in Esplora file</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Sposta nel Cestino</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>Esplora file non è riuscito a mostrare %1.</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>Cronologia non disponibile: %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Ultima analisi</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>Rispetto all'analisi del %1: %2 in più</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>Rispetto all'analisi del %1: %2 in meno</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>%n elemento sparito da allora (%1)</numerusform>
            <numerusform>%n elementi spariti da allora (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>La cronologia è ancora occupata: questa analisi non è stata conservata</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · solo questo file system</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>Nessuna modifica dall'analisi del %1</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>Nessuna cartella scelta</translation>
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
        <translation>Scegli la cartella da analizzare (%1)</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>Analizza la cartella mostrata (%1 o %2)</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>Ferma l'analisi (%1)</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>Spunta o togli la spunta a tutte le righe (%1 le spunta tutte)</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>Sposta gli elementi spuntati nel cestino (%1)</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>Elimina definitivamente gli elementi spuntati (%1)</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Avvia analisi</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Cancella risultati</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>Offrimi un caffè</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>Dim. minima (MB)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>La cartella da analizzare</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>Dimensione degli elementi spuntati</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>Le frecce cambiano riga, Spazio spunta una riga, Invio apre una cartella, %1 o %2 apre il menu della riga</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Avanzamento dell'analisi</translation>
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
        <translation>Sposta gli elementi spuntati nel Cestino (%1)</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
</context>
</TS>