<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>paquetes instalados (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm, yarn o pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>salida de compilación (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>carpeta de compilación (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>caché de bytecode (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>salida de compilación (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>entornos de prueba (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>entornos de prueba (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>entorno virtual (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv (revísalo antes: habrá que reinstalar los paquetes)</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv lo vuelve a crear (revísalo antes: habrá que reinstalar los paquetes)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>caché</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>los programas que la usan</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>los programas que la usan la vuelven a crear</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>caché de paquetes (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>caché de paquetes (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>caché de paquetes (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>caché de paquetes (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>papelera</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>nada: vaciar la papelera la elimina para siempre</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>vaciar la papelera elimina su contenido para siempre</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>caché de paquetes (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt, que los vuelve a descargar</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt vuelve a descargar sus archivos .deb</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 lo vuelve a crear</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>Reconocido por %1 a su lado</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>Reconocido por %1 en su interior</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>Reconocido por su ubicación</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>Mover las carpetas marcadas a la papelera (Supr)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>Eliminar para siempre las carpetas marcadas y vaciar una papelera marcada (Mayús+Supr)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>Tamaño en disco</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>Lo recrea</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>Analiza una carpeta para ver qué se puede vaciar sin riesgo.</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>No se encontró nada que una herramienta vuelva a crear.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>%n carpeta encontrada. Marca las que quieras vaciar.</numerusform>
            <numerusform>%n carpetas encontradas. Marca las que quieras vaciar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>Vaciar %n carpeta marcada libera %1 en disco.</numerusform>
            <numerusform>Vaciar las %n carpetas marcadas libera %1 en disco.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>Marcar todos de este tipo</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>Desmarcar todos de este tipo</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>nada: vaciar la Papelera de reciclaje la elimina para siempre</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>vaciar la Papelera de reciclaje elimina su contenido para siempre</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mover a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>Mover las carpetas marcadas a la Papelera de reciclaje (Supr)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>Eliminar para siempre las carpetas marcadas y vaciar una Papelera de reciclaje marcada (Mayús+Supr)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Mostrar en el Explorador de archivos</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>sin extensión</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>otros tipos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Intro o un doble clic lista los archivos más grandes del tipo</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>Haga doble clic en un tipo para listar sus archivos más grandes</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Archivos más grandes</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>Volver a listar los archivos más grandes de todos los tipos</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Archivos más grandes</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>Solo se listan los archivos %1.</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>Solo se listan los archivos sin extensión.</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>Solo se listan los archivos de otros tipos.</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - Detector de archivos grandes</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - Busque y elimine archivos grandes</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 Carpeta:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>Analizar la carpeta superior (%1)</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ Tamaño mín. (MB):</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Iniciar análisis</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>No salir de este sistema de archivos</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 Resultados:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Eliminar selección</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 Borrar resultados</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ Invítame a un café</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>Visite %1 para ver más herramientas como esta.</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>Elija la unidad o carpeta que analizar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>La ruta no existe: %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>Elija primero una carpeta</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 Analizando %1…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>Detenido: %n elemento encontrado</numerusform>
            <numerusform>Detenido: %n elementos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ %n elemento encontrado</numerusform>
            <numerusform>✓ %n elementos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>Midiendo %1: archivos: %2, %3 hasta ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n elemento seleccionado</numerusform>
            <numerusform>%n elementos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>%1 seleccionados, libera %2 en disco</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>El espacio (%1) se libera al vaciar la papelera.</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>Esto libera %1 en disco.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>Contar todos los niveles</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>Mostrar tamaños que cuentan los archivos a cualquier profundidad, no solo hasta diez niveles</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparar con:</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 cambió desde el análisis</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>punto de montaje: %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>sistema de archivos desconocido</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mover a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>El espacio (%1) se libera al vaciar la Papelera de reciclaje.</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Archivos más grandes</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>Mostrar u ocultar los archivos más grandes a cualquier profundidad (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>Mostrar u ocultar cuánto ocupa cada tipo de archivo (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>Seguro de limpiar</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>Mostrar u ocultar las carpetas que las herramientas vuelven a crear, como cachés y resultados de compilación (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>Mostrar u ocultar un mapa de la carpeta, cada bloque tan grande como su contenido (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>Mostrar u ocultar las vistas junto a los resultados</translation>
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
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>sin extensión</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>otros tipos</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>Nada que mostrar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>Archivo de tipo %1</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>Otros archivos, cada uno demasiado pequeño para mostrarlo</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1 % de %2</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1, %2 % de %3</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>Se muestran los %1 mayores de %n elemento</numerusform>
            <numerusform>Se muestran los %1 mayores de %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>No se pudo leer %n carpeta; su contenido no se cuenta</numerusform>
            <numerusform>No se pudieron leer %n carpetas; su contenido no se cuenta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>Los tamaños cuentan archivos hasta 10 niveles de profundidad; hay %1 más abajo</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>%n punto de montaje sin explorar</numerusform>
            <numerusform>%n puntos de montaje sin explorar</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>Sin explorar: %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>Otros puntos de montaje: %1</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>Los tamaños cuentan archivos hasta 10 niveles de profundidad; hay %1 más abajo; «Contar todos los niveles» muestra %n elemento más</numerusform>
            <numerusform>Los tamaños cuentan archivos hasta 10 niveles de profundidad; hay %1 más abajo; «Contar todos los niveles» muestra %n elementos más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>¿Seguro que quiere eliminar %n elemento?

Esta acción no se puede deshacer.</numerusform>
            <numerusform>¿Seguro que quiere eliminar %n elementos?

Esta acción no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>Eliminando elementos</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Eliminando elementos…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Listo</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>Se eliminó %n elemento</numerusform>
            <numerusform>Se eliminaron %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>Error parcial</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>Elementos eliminados: %1; sin eliminar: %2</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>Error al eliminar: %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>Error durante la eliminación</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>Confirmar envío a la papelera</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>¿Mover %n elemento a la papelera?

Podrá restaurarlo mientras no se vacíe la papelera.</numerusform>
            <numerusform>¿Mover %n elementos a la papelera?

Podrá restaurarlos mientras no se vacíe la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>Moviendo a la papelera</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>Moviendo elementos a la papelera…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>Se movió %n elemento a la papelera</numerusform>
            <numerusform>Se movieron %n elementos a la papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>Movidos a la papelera: %1; sin mover: %2</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>Error al mover a la papelera: %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>Error al mover a la papelera</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>¿Seguro que quiere eliminar %1?

Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>¿Seguro que quiere mover %1 a la papelera?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 se movió a la papelera</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>No se pudo mover %1 a la papelera</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No hay elementos seleccionados</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>No se pudo mover %n elemento a la papelera</numerusform>
            <numerusform>No se pudieron mover %n elementos a la papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>un punto de montaje</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>Se conservará %n elemento: %1</numerusform>
            <numerusform>Se conservarán %n elementos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>Tamaño total: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>Movidos a la papelera: %1 de %n elemento.</numerusform>
            <numerusform>Movidos a la papelera: %1 de %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>Eliminados: %1 de %n elemento.</numerusform>
            <numerusform>Eliminados: %1 de %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n elemento quedó intacto.</numerusform>
            <numerusform>%n elementos quedaron intactos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>No se pudo mover %n elemento a la papelera.</numerusform>
            <numerusform>No se pudieron mover %n elementos a la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>No se pudo eliminar %n elemento.</numerusform>
            <numerusform>No se pudieron eliminar %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>Nada que eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>No se eliminaría nada: se conservará %n elemento.</numerusform>
            <numerusform>No se eliminaría nada: se conservarán %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>Contando todos los niveles, la eliminación abarca %1 en total.</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>Confirmar envío a la Papelera de reciclaje</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>¿Mover %n elemento a la Papelera de reciclaje?

Podrá restaurarlo mientras no se vacíe la Papelera de reciclaje.</numerusform>
            <numerusform>¿Mover %n elementos a la Papelera de reciclaje?

Podrá restaurarlos mientras no se vacíe la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>Moviendo a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>Moviendo elementos a la Papelera de reciclaje…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>Se movió %n elemento a la Papelera de reciclaje</numerusform>
            <numerusform>Se movieron %n elementos a la Papelera de reciclaje</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>Movidos a la Papelera de reciclaje: %1; sin mover: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>No se pudo mover %n elemento a la Papelera de reciclaje</numerusform>
            <numerusform>No se pudieron mover %n elementos a la Papelera de reciclaje</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>Error al mover a la Papelera de reciclaje: %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>Error al mover a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>¿Seguro que quiere mover %1 a la Papelera de reciclaje?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>%1 se movió a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>No se pudo mover %1 a la Papelera de reciclaje</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>Movidos a la Papelera de reciclaje: %1 de %n elemento.</numerusform>
            <numerusform>Movidos a la Papelera de reciclaje: %1 de %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>No se pudo mover %n elemento a la Papelera de reciclaje.</numerusform>
            <numerusform>No se pudieron mover %n elementos a la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>Vaciar la papelera</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>¿Eliminar para siempre todo lo que hay en la papelera?

Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>Vaciando la papelera</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>Vaciando la papelera...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>Se detuvo el vaciado de la papelera tras eliminar %n elemento.</numerusform>
            <numerusform>Se detuvo el vaciado de la papelera tras eliminar %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>Papelera vaciada: %n elemento eliminado.</numerusform>
            <numerusform>Papelera vaciada: %n elementos eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>No se pudo vaciar la papelera.</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>Vaciar la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>¿Eliminar para siempre todo lo que hay en la Papelera de reciclaje?

Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>Vaciando la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>Vaciando la Papelera de reciclaje...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>Se detuvo el vaciado de la Papelera de reciclaje tras eliminar %n elemento.</numerusform><numerusform>Se detuvo el vaciado de la Papelera de reciclaje tras eliminar %n elementos.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>Papelera de reciclaje vaciada: %n elemento eliminado.</numerusform><numerusform>Papelera de reciclaje vaciada: %n elementos eliminados.</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>No se pudo vaciar la Papelera de reciclaje.</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 de %n elemento</numerusform>
            <numerusform>%1 de %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>Esperando a que termine %1</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>carpeta</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>En disco: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>Marcado para eliminar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>Archivos hasta 10 niveles: %1
Archivos en todos los niveles: %2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>Ningún gestor de archivos respondió para %1.</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Mostrar en el Explorador de archivos</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mover a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>El Explorador de archivos no pudo mostrar %1.</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>Historial no disponible: %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Último análisis</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>En comparación con el análisis del %1: %2 más</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>En comparación con el análisis del %1: %2 menos</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>%n elemento desaparecido desde entonces (%1)</numerusform>
            <numerusform>%n elementos desaparecidos desde entonces (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>El historial todavía está ocupado: este análisis no se ha guardado</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · solo este sistema de archivos</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>Sin cambios desde el análisis del %1</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>Ninguna carpeta elegida</translation>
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
        <translation>Elegir la carpeta que analizar (%1)</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>Analizar la carpeta mostrada (%1 o %2)</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>Detener el análisis (%1)</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>Marcar o desmarcar todas las filas (%1 marca todas)</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>Mover los elementos marcados a la papelera (%1)</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>Eliminar definitivamente los elementos marcados (%1)</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar análisis</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Borrar resultados</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>Invítame a un café</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>Tamaño mín. (MB)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>La carpeta que analizar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>Tamaño de los elementos marcados</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>Las flechas cambian de fila, Espacio marca una fila, Intro abre una carpeta, %1 o %2 abre el menú de la fila</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progreso del análisis</translation>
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
        <translation>Mover los elementos marcados a la Papelera de reciclaje (%1)</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
</context>
</TS>