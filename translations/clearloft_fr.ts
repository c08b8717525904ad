<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>paquets installés (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm, yarn ou pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>sortie de compilation (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>dossier de compilation (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>cache de bytecode (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>sortie de compilation (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>environnements de test (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>environnements de test (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>environnement virtuel (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv (à vérifier d’abord : les paquets devront être réinstallés)</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv le recrée (à vérifier d’abord : les paquets devront être réinstallés)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>cache</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>les programmes qui l’utilisent</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>les programmes qui l’utilisent le recréent</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>cache de paquets (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>cache de paquets (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>cache de paquets (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>cache de paquets (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>corbeille</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>rien : vider la corbeille la supprime définitivement</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>vider la corbeille supprime définitivement son contenu</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>cache de paquets (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt, qui les télécharge à nouveau</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt télécharge à nouveau ses fichiers .deb</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 le recrée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>Reconnu par %1 à côté</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>Reconnu par %1 à l’intérieur</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>Reconnu par son emplacement</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>Mettre les dossiers cochés à la corbeille (Suppr)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>Supprimer définitivement les dossiers cochés et vider une corbeille cochée (Maj+Suppr)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>Taille sur le disque</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>Recréé par</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>Analysez un dossier pour voir ce qui peut y être vidé sans risque.</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>Rien trouvé qu’un outil recrée.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>%n dossier trouvé. Cochez ceux à vider.</numerusform>
            <numerusform>%n dossiers trouvés. Cochez ceux à vider.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>Vider %n dossier coché libère %1 sur le disque.</numerusform>
            <numerusform>Vider les %n dossiers cochés libère %1 sur le disque.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>Cocher tous ceux de ce type</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>Décocher tous ceux de ce type</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>rien : vider la Corbeille la supprime définitivement</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>vider la Corbeille supprime définitivement son contenu</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mettre à la Corbeille</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>Mettre les dossiers cochés à la Corbeille (Suppr)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>Supprimer définitivement les dossiers cochés et vider une Corbeille cochée (Maj+Suppr)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Afficher dans l’Explorateur de fichiers</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>sans extension</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>autres types</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Entrée ou un double-clic liste les plus gros fichiers du type</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>Double-cliquez sur un type pour lister ses plus gros fichiers</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Plus gros fichiers</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>Lister à nouveau les plus gros fichiers de tous les types</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Plus gros fichiers</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>Seuls les fichiers %1 sont listés.</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>Seuls les fichiers sans extension sont listés.</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>Seuls les fichiers d'autres types sont listés.</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - Détecteur de gros fichiers</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - Trouver et supprimer les gros fichiers</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 Dossier :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Remonter</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>Analyser le dossier parent (%1)</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ Taille min. (Mo) :</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Lancer l'analyse</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>Rester sur ce système de fichiers</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 Résultats :</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Supprimer la sélection</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 Effacer les résultats</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ Offrez-moi un café</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>Retrouvez d'autres outils de ce genre sur %1.</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>Choisir le disque ou le dossier à analyser</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>Ce chemin n'existe pas : %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>Veuillez d'abord choisir un dossier</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 Analyse de %1…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>Arrêté : %n élément trouvé</numerusform>
            <numerusform>Arrêté : %n éléments trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ %n élément trouvé</numerusform>
            <numerusform>✓ %n éléments trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>Mesure de %1 — fichiers : %2, %3 jusqu’ici</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n élément sélectionné</numerusform>
            <numerusform>%n éléments sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>%1 sélectionnés, libère %2 sur le disque</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>L'espace (%1) sera libéré quand la corbeille sera vidée.</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>Cela libère %1 sur le disque.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>Compter tous les niveaux</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>Afficher des tailles qui comptent les fichiers à toute profondeur, pas seulement sur dix niveaux</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparer avec :</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 a changé depuis l'analyse</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d'enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>point de montage : %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>système de fichiers inconnu</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mettre à la Corbeille</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>L'espace (%1) sera libéré quand la Corbeille sera vidée.</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Plus gros fichiers</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>Afficher ou masquer les plus gros fichiers à toute profondeur (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>Afficher ou masquer la place prise par chaque type de fichier (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>Sans risque à vider</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>Afficher ou masquer les dossiers que des outils recréent, comme les caches et les sorties de compilation (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>Afficher ou masquer une carte du dossier, chaque case aussi grande que son contenu (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>Afficher ou masquer les vues à côté des résultats</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>sans extension</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>autres types</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>Fichier de type %1</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>Autres fichiers, chacun trop petit pour être affiché</translation>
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
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>Affichage des %1 plus gros sur %n élément</numerusform>
            <numerusform>Affichage des %1 plus gros sur %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>%n dossier n'a pas pu être lu ; son contenu n'est pas compté</numerusform>
            <numerusform>%n dossiers n'ont pas pu être lus ; leur contenu n'est pas compté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>Les tailles comptent les fichiers jusqu'à 10 niveaux ; %1 au-delà</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>%n point de montage non parcouru</numerusform>
            <numerusform>%n points de montage non parcourus</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>Non parcouru : %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>Autres points de montage : %1</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>Les tailles comptent les fichiers jusqu'à 10 niveaux ; %1 au-delà ; « Compter tous les niveaux » liste %n élément de plus</numerusform>
            <numerusform>Les tailles comptent les fichiers jusqu'à 10 niveaux ; %1 au-delà ; « Compter tous les niveaux » liste %n éléments de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n élément ?

Cette action est irréversible.</numerusform>
            <numerusform>Voulez-vous vraiment supprimer %n éléments ?

Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>Suppression des éléments</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Suppression des éléments…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>%n élément supprimé</numerusform>
            <numerusform>%n éléments supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>Échec partiel</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>Éléments supprimés : %1 ; échecs : %2</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>Erreur de suppression : %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>Erreur pendant la suppression</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>Confirmer la mise à la corbeille</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>Mettre %n élément à la corbeille ?

Vous pourrez le restaurer tant que la corbeille n’est pas vidée.</numerusform>
            <numerusform>Mettre %n éléments à la corbeille ?

Vous pourrez les restaurer tant que la corbeille n’est pas vidée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>Mise à la corbeille</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>Mise à la corbeille des éléments…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>%n élément mis à la corbeille</numerusform>
            <numerusform>%n éléments mis à la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>Mis à la corbeille : %1 ; échecs : %2</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>Erreur de mise à la corbeille : %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>Erreur pendant la mise à la corbeille</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer %1 ?

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>Voulez-vous vraiment mettre %1 à la corbeille ?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 a été mis à la corbeille</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Impossible de mettre %1 à la corbeille</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>Impossible de mettre %n élément à la corbeille</numerusform>
            <numerusform>Impossible de mettre %n éléments à la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>un point de montage</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>%n élément sera conservé : %1</numerusform>
            <numerusform>%n éléments seront conservés : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>Taille totale : %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>%1 sur %n élément mis à la corbeille.</numerusform>
            <numerusform>%1 sur %n éléments mis à la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>%1 sur %n élément supprimé.</numerusform>
            <numerusform>%1 sur %n éléments supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n élément n'a pas été touché.</numerusform>
            <numerusform>%n éléments n'ont pas été touchés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>%n élément n'a pas pu être mis à la corbeille.</numerusform>
            <numerusform>%n éléments n'ont pas pu être mis à la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>%n élément n'a pas pu être supprimé.</numerusform>
            <numerusform>%n éléments n'ont pas pu être supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>Rien à supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>Rien ne serait supprimé : %n élément sera conservé.</numerusform>
            <numerusform>Rien ne serait supprimé : %n éléments seront conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>En comptant tous les niveaux, la suppression porte sur %1 au total.</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>Confirmer la mise à la Corbeille</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>Mettre %n élément à la Corbeille ?

Vous pourrez le restaurer tant que la Corbeille n’est pas vidée.</numerusform>
            <numerusform>Mettre %n éléments à la Corbeille ?

Vous pourrez les restaurer tant que la Corbeille n’est pas vidée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>Mise à la Corbeille</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>Mise à la Corbeille des éléments…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>%n élément mis à la Corbeille</numerusform>
            <numerusform>%n éléments mis à la Corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>Mis à la Corbeille : %1 ; échecs : %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>Impossible de mettre %n élément à la Corbeille</numerusform>
            <numerusform>Impossible de mettre %n éléments à la Corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>Erreur de mise à la Corbeille : %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>Erreur pendant la mise à la Corbeille</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>Voulez-vous vraiment mettre %1 à la Corbeille ?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>%1 a été mis à la Corbeille</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>Impossible de mettre %1 à la Corbeille</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%1 sur %n élément mis à la Corbeille.</numerusform>
            <numerusform>%1 sur %n éléments mis à la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%n élément n'a pas pu être mis à la Corbeille.</numerusform>
            <numerusform>%n éléments n'ont pas pu être mis à la Corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>Supprimer définitivement tout le contenu de la corbeille ?

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>Vidage de la corbeille</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>Vidage de la corbeille...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>Vidage de la corbeille arrêté après la suppression de %n élément.</numerusform>
            <numerusform>Vidage de la corbeille arrêté après la suppression de %n éléments.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>Corbeille vidée : %n élément supprimé.</numerusform>
            <numerusform>Corbeille vidée : %n éléments supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>Impossible de vider la corbeille.</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>Vider la Corbeille</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>Supprimer définitivement tout le contenu de la Corbeille ?

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>Vidage de la Corbeille</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>Vidage de la Corbeille...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>Vidage de la Corbeille arrêté après la suppression de %n élément.</numerusform><numerusform>Vidage de la Corbeille arrêté après la suppression de %n éléments.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>Corbeille vidée : %n élément supprimé.</numerusform><numerusform>Corbeille vidée : %n éléments supprimés.</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>Impossible de vider la Corbeille.</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 sur %n élément</numerusform>
            <numerusform>%1 sur %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>Attente de la fin de %1</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>dossier</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>Sur le disque : %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>Sélectionné pour suppression</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>Fichiers jusqu'à 10 niveaux : %1
Fichiers à tous les niveaux : %2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>Aucun gestionnaire de fichiers n’a répondu pour %1.</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Afficher dans l’Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mettre à la Corbeille</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>L’Explorateur de fichiers n’a pas pu afficher %1.</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>Historique indisponible : %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Dernière analyse</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>Par rapport à l'analyse du %1 : %2 de plus</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>Par rapport à l'analyse du %1 : %2 de moins</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>%n élément disparu depuis (%1)</numerusform>
            <numerusform>%n éléments disparus depuis (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>L'historique est encore occupé : cette analyse n'a pas été conservée</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · ce système de fichiers seulement</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>Aucun changement depuis l'analyse du %1</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>Aucun dossier choisi</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>Po</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Choose the folder to scan (%1)</source>
        <translation>Choisir le dossier à analyser (%1)</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>Analyser le dossier affiché (%1 ou %2)</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>Arrêter l'analyse (%1)</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>Cocher ou décocher toutes les lignes (%1 coche tout)</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>Mettre les éléments cochés à la corbeille (%1)</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>Supprimer définitivement les éléments cochés (%1)</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Lancer l'analyse</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>Offrez-moi un café</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>Taille min. (Mo)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>Le dossier à analyser</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>Taille des éléments cochés</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>Les flèches changent de ligne, Espace coche une ligne, Entrée ouvre un dossier, %1 ou %2 ouvre le menu de la ligne</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progression de l'analyse</translation>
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
        <translation>Mettre les éléments cochés à la Corbeille (%1)</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplet</translation>
    </message>
</context>
</TS>