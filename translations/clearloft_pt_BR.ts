<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>pacotes instalados (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm, yarn ou pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>saída de compilação (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>pasta de compilação (CMake)</translation>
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
        <translation>saída de compilação (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>ambientes de teste (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>ambientes de teste (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>ambiente virtual (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv (revise antes: os pacotes terão de ser instalados de novo)</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv o cria de novo (revise antes: os pacotes terão de ser instalados de novo)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>cache</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>os programas que o usam</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>os programas que o usam o criam de novo</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>cache de pacotes (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>cache de pacotes (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>cache de pacotes (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>cache de pacotes (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>lixeira</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>nada: esvaziar a lixeira a exclui de vez</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>esvaziar a lixeira exclui de vez o que ela contém</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>cache de pacotes (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt, que os baixa de novo</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>o apt baixa de novo os arquivos .deb</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 o cria de novo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>Reconhecido por %1 ao lado</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>Reconhecido por %1 dentro dela</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>Reconhecido pelo local</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>Mover as pastas marcadas para a lixeira (Delete)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>Excluir de vez as pastas marcadas e esvaziar uma lixeira marcada (Shift+Delete)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>Tamanho no disco</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>Recriado por</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>Analise uma pasta para ver o que pode ser limpo nela com segurança.</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>Nada encontrado que uma ferramenta recrie.</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>%n pasta encontrada. Marque as que quer limpar.</numerusform>
            <numerusform>%n pastas encontradas. Marque as que quer limpar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>Limpar %n pasta marcada libera %1 no disco.</numerusform>
            <numerusform>Limpar as %n pastas marcadas libera %1 no disco.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>Marcar todos deste tipo</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>Desmarcar todos deste tipo</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>nada: esvaziar a Lixeira a exclui de vez</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>esvaziar a Lixeira exclui de vez o que ela contém</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>Mover as pastas marcadas para a Lixeira (Delete)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>Excluir de vez as pastas marcadas e esvaziar uma Lixeira marcada (Shift+Delete)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Mostrar no Explorador de Arquivos</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>sem extensão</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>outros tipos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Enter ou um clique duplo lista os maiores arquivos do tipo</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>Clique duas vezes em um tipo para listar seus maiores arquivos</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Maiores arquivos</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>Listar novamente os maiores arquivos de todos os tipos</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Maiores arquivos</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>Somente arquivos %1 são listados.</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>Somente arquivos sem extensão são listados.</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>Somente arquivos de outros tipos são listados.</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>Analisando</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - Detector de arquivos grandes</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - Encontre e remova arquivos grandes</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 Pasta:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>Analisar a pasta acima desta (%1)</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ Tamanho mín. (MB):</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Iniciar análise</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>Ficar neste sistema de arquivos</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 Resultados:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Excluir seleção</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 Limpar resultados</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ Me pague um café</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>Visite %1 para mais ferramentas como esta.</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>Escolha a unidade ou pasta a analisar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>O caminho não existe: %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>Escolha uma pasta primeiro</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analisando…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 Analisando %1…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>Parado: %n item encontrado</numerusform>
            <numerusform>Parado: %n itens encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ %n item encontrado</numerusform>
            <numerusform>✓ %n itens encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>Medindo %1: arquivos: %2, %3 até agora</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n item selecionado</numerusform>
            <numerusform>%n itens selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>%1 selecionados, libera %2 no disco</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>O espaço (%1) é liberado quando a lixeira for esvaziada.</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>Isso libera %1 no disco.</translation>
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
        <translation>Contar todos os níveis</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>Mostrar tamanhos que contam os arquivos em qualquer profundidade, não só até dez níveis</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparar com:</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 mudou desde a análise</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>ponto de montagem: %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>sistema de arquivos desconhecido</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>O espaço (%1) é liberado quando a Lixeira for esvaziada.</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>Maiores arquivos</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>Mostrar ou ocultar os maiores arquivos em qualquer profundidade (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>Mostrar ou ocultar quanto ocupa cada tipo de arquivo (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>Seguro para limpar</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>Mostrar ou ocultar as pastas que ferramentas recriam, como caches e saídas de compilação (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>Mostrar ou ocultar um mapa da pasta, cada bloco do tamanho do seu conteúdo (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visões</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>Mostrar ou ocultar as visões ao lado dos resultados</translation>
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
        <translation>tipo desconhecido</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>sem extensão</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>outros tipos</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>Nada para mostrar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>Arquivo do tipo %1</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>Outros arquivos, cada um pequeno demais para mostrar</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1% de %2</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1, %2% de %3</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>Mostrando os %1 maiores de %n item</numerusform>
            <numerusform>Mostrando os %1 maiores de %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>Não foi possível ler %n pasta; o conteúdo dela não foi contado</numerusform>
            <numerusform>Não foi possível ler %n pastas; o conteúdo delas não foi contado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>Os tamanhos contam arquivos até 10 níveis; %1 está mais fundo</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>%n ponto de montagem não percorrido</numerusform>
            <numerusform>%n pontos de montagem não percorridos</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>Não percorrido: %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>e mais %1 ponto(s) de montagem</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>Os tamanhos contam arquivos até 10 níveis; %1 está mais fundo; "Contar todos os níveis" mostra mais %n item</numerusform>
            <numerusform>Os tamanhos contam arquivos até 10 níveis; %1 está mais fundo; "Contar todos os níveis" mostra mais %n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>Tem certeza de que deseja excluir %n item?

Esta ação não pode ser desfeita.</numerusform>
            <numerusform>Tem certeza de que deseja excluir %n itens?

Esta ação não pode ser desfeita.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>Excluindo itens</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>Excluindo itens…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Concluído</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>%n item excluído</numerusform>
            <numerusform>%n itens excluídos</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>Falha parcial</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>Itens excluídos: %1; não excluídos: %2</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>Erro ao excluir: %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>Erro durante a exclusão</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>Confirmar envio para a lixeira</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>Mover %n item para a lixeira?

Você pode restaurá-lo enquanto a lixeira não for esvaziada.</numerusform>
            <numerusform>Mover %n itens para a lixeira?

Você pode restaurá-los enquanto a lixeira não for esvaziada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>Movendo para a lixeira</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>Movendo itens para a lixeira…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>%n item movido para a lixeira</numerusform>
            <numerusform>%n itens movidos para a lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>Movidos para a lixeira: %1; não movidos: %2</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>Erro ao mover para a lixeira: %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>Erro ao mover para a lixeira</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>Tem certeza de que deseja excluir %1?

Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>Não foi possível excluir %1</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>Tem certeza de que deseja mover %1 para a lixeira?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 foi movido para a lixeira</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Não foi possível mover %1 para a lixeira</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item selecionado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>Não foi possível mover %n item para a lixeira</numerusform>
            <numerusform>Não foi possível mover %n itens para a lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>um ponto de montagem</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>%n item será mantido: %1</numerusform>
            <numerusform>%n itens serão mantidos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>Tamanho total: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>Movidos para a lixeira %1 de %n item.</numerusform>
            <numerusform>Movidos para a lixeira %1 de %n itens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>Excluídos %1 de %n item.</numerusform>
            <numerusform>Excluídos %1 de %n itens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n item não foi alterado.</numerusform>
            <numerusform>%n itens não foram alterados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>Não foi possível mover %n item para a lixeira.</numerusform>
            <numerusform>Não foi possível mover %n itens para a lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>Não foi possível excluir %n item.</numerusform>
            <numerusform>Não foi possível excluir %n itens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>Nada a remover</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>Nada seria removido: %n item será mantido.</numerusform>
            <numerusform>Nada seria removido: %n itens serão mantidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>Contando todos os níveis, a remoção abrange %1 no total.</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>Confirmar envio para a Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>Mover %n item para a Lixeira?

Você pode restaurá-lo enquanto a Lixeira não for esvaziada.</numerusform>
            <numerusform>Mover %n itens para a Lixeira?

Você pode restaurá-los enquanto a Lixeira não for esvaziada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>Movendo para a Lixeira</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>Movendo itens para a Lixeira…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>%n item movido para a Lixeira</numerusform>
            <numerusform>%n itens movidos para a Lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>Movidos para a Lixeira: %1; não movidos: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>Não foi possível mover %n item para a Lixeira</numerusform>
            <numerusform>Não foi possível mover %n itens para a Lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>Erro ao mover para a Lixeira: %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>Erro ao mover para a Lixeira</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>Tem certeza de que deseja mover %1 para a Lixeira?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>%1 foi movido para a Lixeira</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>Não foi possível mover %1 para a Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>Movidos para a Lixeira %1 de %n item.</numerusform>
            <numerusform>Movidos para a Lixeira %1 de %n itens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>Não foi possível mover %n item para a Lixeira.</numerusform>
            <numerusform>Não foi possível mover %n itens para a Lixeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>Esvaziar a lixeira</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>Excluir de vez tudo o que está na lixeira?

Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>Esvaziando a lixeira</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>Esvaziando a lixeira...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>O esvaziamento da lixeira parou após excluir %n item.</numerusform>
            <numerusform>O esvaziamento da lixeira parou após excluir %n itens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>Lixeira esvaziada: %n item excluído.</numerusform>
            <numerusform>Lixeira esvaziada: %n itens excluídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>Não foi possível esvaziar a lixeira.</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>Esvaziar a Lixeira</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>Excluir de vez tudo o que está na Lixeira?

Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>Esvaziando a Lixeira</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>Esvaziando a Lixeira...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>O esvaziamento da Lixeira parou após excluir %n item.</numerusform><numerusform>O esvaziamento da Lixeira parou após excluir %n itens.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>Lixeira esvaziada: %n item excluído.</numerusform><numerusform>Lixeira esvaziada: %n itens excluídos.</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>Não foi possível esvaziar a Lixeira.</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 de %n item</numerusform>
            <numerusform>%1 de %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>Aguardando o término de %1</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>pasta</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>No disco: %1</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>Marcado para remoção</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selecionar %1</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>Arquivos até 10 níveis: %1
Arquivos em todos os níveis: %2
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
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>Nenhum gerenciador de arquivos respondeu para %1.</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>Mostrar no Explorador de Arquivos</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>O Explorador de Arquivos não conseguiu mostrar %1.</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>Histórico indisponível: %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Última análise</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>Em relação à análise de %1: %2 a mais</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>Em relação à análise de %1: %2 a menos</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>%n item desapareceu desde então (%1)</numerusform>
            <numerusform>%n itens desapareceram desde então (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>O histórico ainda está ocupado: esta análise não foi guardada</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · só este sistema de arquivos</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>Nenhuma mudança desde a análise de %1</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>Nenhuma pasta escolhida</translation>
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
        <translation>Escolher a pasta a analisar (%1)</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>Analisar a pasta mostrada (%1 ou %2)</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>Parar a análise (%1)</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>Marcar ou desmarcar todas as linhas (%1 marca todas)</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>Mover os itens marcados para a lixeira (%1)</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>Excluir definitivamente os itens marcados (%1)</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar análise</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Excluir seleção</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Limpar resultados</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>Me pague um café</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>Tamanho mín. (MB)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>A pasta a analisar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>Tamanho dos itens marcados</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>As setas mudam de linha, Espaço marca uma linha, Enter abre uma pasta, %1 ou %2 abre o menu da linha</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progresso da análise</translation>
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
        <translation>Mover os itens marcados para a Lixeira (%1)</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>Variação</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
</context>
</TS>