<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>インストール済みパッケージ (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm、yarn または pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>ビルド出力 (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>ビルドフォルダー (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>バイトコードキャッシュ (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>ビルド出力 (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>テスト環境 (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>テスト環境 (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>仮想環境 (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv（先に確認: パッケージの再インストールが必要）</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv で作り直せます（先に確認: パッケージの再インストールが必要）</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>それを使うプログラム</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>それを使うプログラムが作り直します</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>パッケージキャッシュ (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>パッケージキャッシュ (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>パッケージキャッシュ (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>パッケージキャッシュ (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>なし: ゴミ箱を空にすると完全に削除されます</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>ゴミ箱を空にすると中身が完全に削除されます</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>パッケージキャッシュ (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt（再ダウンロードします）</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt が .deb ファイルを再ダウンロードします</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 で作り直せます</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>隣の %1 で判定</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>中の %1 で判定</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>場所で判定</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱へ移動</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>チェックしたフォルダーをゴミ箱へ移動 (Delete)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>チェックしたフォルダーを完全に削除し、チェックしたゴミ箱を空にする (Shift+Delete)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>ディスク上のサイズ</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>再作成するもの</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>フォルダーをスキャンすると、安全に消去できるものが表示されます。</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>ツールで作り直せるものは見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>%n 個のフォルダーが見つかりました。消去するものにチェックを入れてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>チェックした %n 個のフォルダーを消去すると、ディスクが %1 空きます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>この種類をすべてチェック</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>この種類のチェックをすべて外す</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>なし: ごみ箱を空にすると完全に削除されます</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>ごみ箱を空にすると中身が完全に削除されます</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>チェックしたフォルダーをごみ箱へ移動 (Delete)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>チェックしたフォルダーを完全に削除し、チェックしたごみ箱を空にする (Shift+Delete)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>エクスプローラーで表示</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>拡張子なし</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>その他の種類</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>Enter キーまたはダブルクリックでその種類の大きいファイルを一覧表示</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>種類をダブルクリックすると大きいファイルを一覧表示します</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>大きいファイル</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>すべての種類の大きいファイルをもう一度一覧表示</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>大きいファイル</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>%1 ファイルのみを一覧表示しています。</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>拡張子のないファイルのみを一覧表示しています。</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>その他の種類のファイルのみを一覧表示しています。</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - 大きなファイルの検出</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - 大きなファイルを見つけて削除</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 フォルダー:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>1 つ上のフォルダーをスキャン（%1）</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ 最小サイズ (MB):</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 スキャン開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>このファイルシステム内のみ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 結果:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱へ移動</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ 選択項目を削除</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 結果をクリア</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ コーヒーをおごる</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>このようなツールをもっと見るには %1 へ。</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>スキャンするドライブまたはフォルダーを選択</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>パスが存在しません: %1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>先にフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>スキャン中…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 %1 をスキャン中…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>停止: %n 項目が見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ %n 項目が見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止中…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>%1 を計測中: ファイル %2 個、現在 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n 項目を選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>%1 を選択、ディスク上で %2 を解放</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>領域 (%1) はゴミ箱を空にすると解放されます。</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>ディスク上で %1 が解放されます。</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>結果をエクスポート</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>すべての階層を数える</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>10 階層までに限らず、すべての深さのファイルを数えたサイズを表示</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>比較対象:</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 はスキャン後に変更されました</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>マウントポイント: %1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>不明なファイルシステム</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>領域 (%1) はごみ箱を空にすると解放されます。</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>大きいファイル</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>すべての階層の大きいファイルを表示または非表示 (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>ファイルの種類ごとの使用量を表示または非表示 (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>安全に削除できるもの</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>キャッシュやビルド出力など、ツールが再作成するフォルダーを表示または非表示 (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>フォルダーのマップを表示または非表示（各タイルの大きさは中身の大きさ） (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>ビュー</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>結果の横のビューを表示または非表示</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>不明な種類</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>拡張子なし</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>その他の種類</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>表示するものがありません</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>種類 %1 のファイル</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>その他のファイル（それぞれ小さすぎて表示できません）</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%2 の %1%</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1、%3 の %2%</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 を読み取れませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>%n 項目のうち大きい順に %1 項目を表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>%n 個のフォルダーを読み取れませんでした。その中身は数えていません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>サイズは 10 階層までのファイルを数えています。それより深い階層に %1 あります</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>%n 個のマウントポイントは対象外</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>対象外: %1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>ほかマウントポイント %1 個</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>サイズは 10 階層までのファイルを数えています。それより深い階層に %1 あります。「すべての階層を数える」では %n 項目多く表示されます</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>%n 項目を削除してもよろしいですか?

この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>項目を削除中</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>項目を削除しています…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>完了</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>%n 項目を削除しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>一部失敗</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>%1 項目を削除しましたが、%2 項目は削除できませんでした</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>削除エラー: %1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>削除中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>ゴミ箱への移動の確認</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>%n 項目をゴミ箱へ移動しますか?

ゴミ箱を空にするまでは元に戻せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>ゴミ箱へ移動中</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>項目をゴミ箱へ移動しています…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>%n 項目をゴミ箱へ移動しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>%1 項目をゴミ箱へ移動しましたが、%2 項目は移動できませんでした</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>ゴミ箱への移動エラー: %1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>ゴミ箱への移動中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>%1 を削除してもよろしいですか?

この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>%1 をゴミ箱へ移動してもよろしいですか?</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 をゴミ箱へ移動しました</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>%1 をゴミ箱へ移動できませんでした</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>%n 項目をゴミ箱へ移動できませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>マウントポイント</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>%n 項目は残ります: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>合計サイズ: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>%n 項目のうち %1 項目をゴミ箱へ移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>%n 項目のうち %1 項目を削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n 項目は処理されていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>%n 項目をゴミ箱へ移動できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>%n 項目を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>削除するものはありません</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>何も削除されません: %n 項目は残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>すべての階層を数えると、削除するのは合計 %1 です。</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>ごみ箱への移動の確認</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>%n 項目をごみ箱へ移動しますか?

ごみ箱を空にするまでは元に戻せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>ごみ箱へ移動中</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>項目をごみ箱へ移動しています…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>%n 項目をごみ箱へ移動しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>%1 項目をごみ箱へ移動しましたが、%2 項目は移動できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>%n 項目をごみ箱へ移動できませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>ごみ箱への移動エラー: %1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>ごみ箱への移動中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>%1 をごみ箱へ移動してもよろしいですか?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>%1 をごみ箱へ移動しました</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>%1 をごみ箱へ移動できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n 項目のうち %1 項目をごみ箱へ移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%n 項目をごみ箱へ移動できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>ゴミ箱の中身をすべて完全に削除しますか?

この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>ゴミ箱を空にしています</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>ゴミ箱を空にしています...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>%n 個の項目を削除したところでゴミ箱を空にするのを停止しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>ゴミ箱を空にしました: %n 個の項目を削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>ゴミ箱を空にできませんでした。</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>ごみ箱を空にする</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>ごみ箱の中身をすべて完全に削除しますか?

この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>ごみ箱を空にしています</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>ごみ箱を空にしています...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>%n 個の項目を削除したところでごみ箱を空にするのを停止しました。</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>ごみ箱を空にしました: %n 個の項目を削除しました。</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>ごみ箱を空にできませんでした。</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 / %n 項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止中…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>%1 の完了を待っています</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>ディスク使用量: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>削除対象</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>10 階層までのファイル: %1
すべての階層のファイル: %2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱へ移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>%1 に応答したファイルマネージャーはありません。</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>エクスプローラーで表示</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>エクスプローラーで %1 を表示できませんでした。</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>履歴を利用できません: %1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>前回のスキャン</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>%1 のスキャンと比べて %2 増加</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>%1 のスキャンと比べて %2 減少</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>その後 %n 項目がなくなりました (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>履歴はまだ処理中です: このスキャンは保存されませんでした</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · このファイルシステムのみ</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>%1 のスキャンから変化はありません</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>フォルダーが選択されていません</translation>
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
        <translation>スキャンするフォルダーを選択（%1）</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>表示中のフォルダーをスキャン（%1 または %2）</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>スキャンを停止（%1）</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>すべての行のチェックを切り替え（%1 ですべてチェック）</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>チェックした項目をゴミ箱へ移動（%1）</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>チェックした項目を完全に削除（%1）</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>結果をクリア</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>コーヒーをおごる</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>最小サイズ (MB)</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>スキャンするフォルダー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>チェックした項目のサイズ</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>矢印キーで行を移動、スペースで行をチェック、Enter でフォルダーを開く、%1 または %2 で行のメニューを開く</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>スキャンの進行状況</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Move the ticked items to the Recycle Bin (%1)</source>
        <translation>チェックした項目をごみ箱へ移動（%1）</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>増減</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完全</translation>
    </message>
</context>
</TS>