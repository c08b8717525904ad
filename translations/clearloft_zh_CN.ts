<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CleanupView</name>
    <message>
        <source>installed packages (npm)</source>
        <translation>已安装的包 (npm)</translation>
    </message>
    <message>
        <source>npm, yarn or pnpm install</source>
        <translation>npm、yarn 或 pnpm install</translation>
    </message>
    <message>
        <source>build output (Cargo)</source>
        <translation>构建输出 (Cargo)</translation>
    </message>
    <message>
        <source>cargo build</source>
        <translation>cargo build</translation>
    </message>
    <message>
        <source>build folder (CMake)</source>
        <translation>构建文件夹 (CMake)</translation>
    </message>
    <message>
        <source>cmake</source>
        <translation>cmake</translation>
    </message>
    <message>
        <source>bytecode cache (Python)</source>
        <translation>字节码缓存 (Python)</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>build output (Gradle)</source>
        <translation>构建输出 (Gradle)</translation>
    </message>
    <message>
        <source>gradle</source>
        <translation>gradle</translation>
    </message>
    <message>
        <source>test environments (tox)</source>
        <translation>测试环境 (tox)</translation>
    </message>
    <message>
        <source>tox</source>
        <translation>tox</translation>
    </message>
    <message>
        <source>test environments (nox)</source>
        <translation>测试环境 (nox)</translation>
    </message>
    <message>
        <source>nox</source>
        <translation>nox</translation>
    </message>
    <message>
        <source>virtual environment (Python)</source>
        <translation>虚拟环境 (Python)</translation>
    </message>
    <message>
        <source>python -m venv (review first: packages must be installed again)</source>
        <translation>python -m venv（请先检查：需要重新安装包）</translation>
    </message>
    <message>
        <source>python -m venv makes it again (review first: packages must be installed again)</source>
        <translation>python -m venv 可重新创建它（请先检查：需要重新安装包）</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>the programs that use it</source>
        <translation>使用它的程序</translation>
    </message>
    <message>
        <source>the programs that use it make it again</source>
        <translation>使用它的程序会重新生成它</translation>
    </message>
    <message>
        <source>package cache (npm)</source>
        <translation>包缓存 (npm)</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>package cache (Cargo)</source>
        <translation>包缓存 (Cargo)</translation>
    </message>
    <message>
        <source>cargo</source>
        <translation>cargo</translation>
    </message>
    <message>
        <source>package cache (pip)</source>
        <translation>包缓存 (pip)</translation>
    </message>
    <message>
        <source>pip</source>
        <translation>pip</translation>
    </message>
    <message>
        <source>package cache (Gradle)</source>
        <translation>包缓存 (Gradle)</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>nothing: emptying the trash deletes it for good</source>
        <translation>无：清空回收站会永久删除它</translation>
    </message>
    <message>
        <source>emptying the trash deletes what it holds for good</source>
        <translation>清空回收站会永久删除其中的内容</translation>
    </message>
    <message>
        <source>package cache (apt)</source>
        <translation>包缓存 (apt)</translation>
    </message>
    <message>
        <source>apt, which downloads them again</source>
        <translation>apt（会重新下载）</translation>
    </message>
    <message>
        <source>apt downloads its .deb files again</source>
        <translation>apt 会重新下载其 .deb 文件</translation>
    </message>
    <message>
        <source>%1 makes it again</source>
        <translation>%1 可重新生成它</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Found by %1 beside it</source>
        <translation>依据旁边的 %1 识别</translation>
    </message>
    <message>
        <source>Found by %1 inside it</source>
        <translation>依据其中的 %1 识别</translation>
    </message>
    <message>
        <source>Found by its place</source>
        <translation>依据其位置识别</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Move the ticked folders to the trash (Delete)</source>
        <translation>将勾选的文件夹移到回收站 (Delete)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)</source>
        <translation>永久删除勾选的文件夹，并清空勾选的回收站 (Shift+Delete)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Size on Disk</source>
        <translation>占用磁盘</translation>
    </message>
    <message>
        <source>Made Again By</source>
        <translation>由谁重新生成</translation>
    </message>
    <message>
        <source>Scan a folder to see what is safe to clear in it.</source>
        <translation>扫描一个文件夹，查看其中可以放心清理的内容。</translation>
    </message>
    <message>
        <source>Nothing found that a tool makes again.</source>
        <translation>未找到可由工具重新生成的内容。</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) found. Tick those to clear.</source>
        <translation>
            <numerusform>找到 %n 个文件夹。勾选要清理的。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clearing the %n ticked folder(s) frees %1 on disk.</source>
        <translation>
            <numerusform>清理勾选的 %n 个文件夹可释放 %1 磁盘空间。</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick All of This Kind</source>
        <translation>勾选此类全部</translation>
    </message>
    <message>
        <source>Untick All of This Kind</source>
        <translation>取消勾选此类全部</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>nothing: emptying the Recycle Bin deletes it for good</source>
        <translation>无：清空回收站会永久删除它</translation>
    </message>
    <message>
        <source>emptying the Recycle Bin deletes what it holds for good</source>
        <translation>清空回收站会永久删除其中的内容</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Move the ticked folders to the Recycle Bin (Delete)</source>
        <translation>将勾选的文件夹移到回收站 (Delete)</translation>
    </message>
    <message>
        <source>Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)</source>
        <translation>永久删除勾选的文件夹，并清空勾选的回收站 (Shift+Delete)</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>在文件资源管理器中显示</translation>
    </message>
</context>
<context>
    <name>FileTypesView</name>
    <message>
        <source>no extension</source>
        <translation>无扩展名</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>其他类型</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Enter or a double-click lists the largest files of the type</source>
        <translation>按 Enter 或双击可列出该类型的最大文件</translation>
    </message>
    <message>
        <source>Double-click a type to list its largest files</source>
        <translation>双击某个类型以列出其最大的文件</translation>
    </message>
</context>
<context>
    <name>LargestFilesView</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>最大的文件</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>所有类型</translation>
    </message>
    <message>
        <source>List the largest files of every type again</source>
        <translation>重新列出所有类型的最大文件</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>最大的文件</translation>
    </message>
    <message>
        <source>Only %1 files are listed.</source>
        <translation>仅列出 %1 文件。</translation>
    </message>
    <message>
        <source>Only files without an extension are listed.</source>
        <translation>仅列出没有扩展名的文件。</translation>
    </message>
    <message>
        <source>Only files of other types are listed.</source>
        <translation>仅列出其他类型的文件。</translation>
    </message>
</context>
<context>
    <name>LoadingSpinner</name>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Clearloft - Large File Detector</source>
        <translation>Clearloft - 大文件查找器</translation>
    </message>
    <message>
        <source>Clearloft - Find &amp; Remove Large Files</source>
        <translation>Clearloft - 查找并删除大文件</translation>
    </message>
    <message>
        <source>📁 Folder:</source>
        <translation>📁 文件夹：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上一级</translation>
    </message>
    <message>
        <source>Scan the folder above this one (%1)</source>
        <translation>扫描上一级文件夹（%1）</translation>
    </message>
    <message>
        <source>⚙️ Min Size (MB):</source>
        <translation>⚙️ 最小大小（MB）：</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 开始扫描</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stay on this file system</source>
        <translation>不跨越文件系统</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>📊 Results:</source>
        <translation>📊 结果：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ 删除所选</translation>
    </message>
    <message>
        <source>🔄 Clear Results</source>
        <translation>🔄 清除结果</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee</source>
        <translation>☕ 请我喝杯咖啡</translation>
    </message>
    <message>
        <source>Please visit %1 for more tools like this.</source>
        <translation>访问 %1 获取更多类似工具。</translation>
    </message>
    <message>
        <source>Select Drive or Folder to Scan</source>
        <translation>选择要扫描的驱动器或文件夹</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Path does not exist: %1</source>
        <translation>路径不存在：%1</translation>
    </message>
    <message>
        <source>Please select a folder first</source>
        <translation>请先选择一个文件夹</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>🔍 Scanning %1...</source>
        <translation>🔍 正在扫描 %1…</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n item(s) found</source>
        <translation>
            <numerusform>已停止：找到 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message numerus="yes">
        <source>✓ Found %n item(s)</source>
        <translation>
            <numerusform>✓ 找到 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <source>Measuring %1: %2 files, %3 so far</source>
        <translation>正在测量 %1：%2 个文件，目前 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>已选择 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected, frees %2 on disk</source>
        <translation>已选 %1，可释放磁盘空间 %2</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the trash is emptied.</source>
        <translation>清空回收站后将释放空间（%1）。</translation>
    </message>
    <message>
        <source>This frees %1 on disk.</source>
        <translation>这将释放磁盘空间 %1。</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON (*.json)</source>
        <translation>CSV (*.csv);;JSON (*.json)</translation>
    </message>
    <message>
        <source>Count every level</source>
        <translation>统计所有层级</translation>
    </message>
    <message>
        <source>Show sizes that count the files at every depth, not only ten levels down</source>
        <translation>显示统计所有层级文件的大小，而不仅是前十层</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>比较对象：</translation>
    </message>
    <message>
        <source>%1 changed since the scan</source>
        <translation>%1 在扫描后已更改</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>mount point: %1</source>
        <translation>挂载点：%1</translation>
    </message>
    <message>
        <source>unknown file system</source>
        <translation>未知文件系统</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>The space (%1) is freed when the Recycle Bin is emptied.</source>
        <translation>清空回收站后将释放空间（%1）。</translation>
    </message>
    <message>
        <source>Largest Files</source>
        <translation>最大的文件</translation>
    </message>
    <message>
        <source>Show or hide the largest files at any depth (%1)</source>
        <translation>显示或隐藏任意深度的最大文件 (%1)</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Show or hide what each type of file takes (%1)</source>
        <translation>显示或隐藏每种文件类型占用的空间 (%1)</translation>
    </message>
    <message>
        <source>Safe to Clear</source>
        <translation>可安全清理</translation>
    </message>
    <message>
        <source>Show or hide the folders that tools make again, such as caches and build output (%1)</source>
        <translation>显示或隐藏工具会重新生成的文件夹，例如缓存和构建输出 (%1)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Show or hide a map of the folder, each tile as large as what it holds (%1)</source>
        <translation>显示或隐藏文件夹地图，每个方块的大小与其内容相当 (%1)</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Show or hide the views beside the results</source>
        <translation>显示或隐藏结果旁边的视图</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>未知类型</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>无扩展名</translation>
    </message>
    <message>
        <source>other types</source>
        <translation>其他类型</translation>
    </message>
    <message>
        <source>Nothing to draw</source>
        <translation>没有可显示的内容</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File of type %1</source>
        <translation>%1 类型的文件</translation>
    </message>
    <message>
        <source>Other files, each too small to show</source>
        <translation>其他文件，每个都太小，无法显示</translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>占 %2 的 %1%</translation>
    </message>
    <message>
        <source>%1, %2% of %3</source>
        <translation>%1，占 %3 的 %2%</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>Showing the %1 largest of %n items</source>
        <translation>
            <numerusform>显示 %n 项中最大的 %1 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read; their contents are not counted</source>
        <translation>
            <numerusform>%n 个文件夹无法读取，其内容未计入</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Sizes count files up to 10 levels deep; %1 lies deeper</source>
        <translation>大小仅统计 10 层以内的文件；更深层还有 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n mount(s) not entered</source>
        <translation>
            <numerusform>未进入 %n 个挂载点</numerusform>
        </translation>
    </message>
    <message>
        <source>Not entered: %1</source>
        <translation>未进入：%1</translation>
    </message>
    <message>
        <source>and %1 more mount(s)</source>
        <translation>另有 %1 个挂载点</translation>
    </message>
    <message numerus="yes">
        <source>Sizes count files up to 10 levels deep; %1 lies deeper; Count every level lists %n more item(s)</source>
        <translation>
            <numerusform>大小仅统计 10 层以内的文件；更深层还有 %1；勾选“统计所有层级”会多列出 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalFlow</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n item(s)?

This action cannot be undone.</source>
        <translation>
            <numerusform>确定要删除 %n 项吗？

此操作无法撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting Items</source>
        <translation>正在删除</translation>
    </message>
    <message>
        <source>Deleting items...</source>
        <translation>正在删除项目…</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message numerus="yes">
        <source>Successfully deleted %n item(s)</source>
        <translation>
            <numerusform>已删除 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Partial Failure</source>
        <translation>部分失败</translation>
    </message>
    <message>
        <source>Deleted %1 item(s) but failed to delete %2 item(s)</source>
        <translation>已删除 %1 项，但有 %2 项删除失败</translation>
    </message>
    <message>
        <source>Deletion error: %1</source>
        <translation>删除出错：%1</translation>
    </message>
    <message>
        <source>Error during deletion</source>
        <translation>删除时出错</translation>
    </message>
    <message>
        <source>Confirm Move to Trash</source>
        <translation>确认移到回收站</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the trash?

You can restore them from the trash until it is emptied.</source>
        <translation>
            <numerusform>将 %n 项移到回收站吗？

在清空回收站之前，可以从回收站恢复它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Trash</source>
        <translation>正在移到回收站</translation>
    </message>
    <message>
        <source>Moving items to the trash...</source>
        <translation>正在将项目移到回收站…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the trash</source>
        <translation>
            <numerusform>已将 %n 项移到回收站</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the trash but failed to move %2 item(s)</source>
        <translation>已将 %1 项移到回收站，但有 %2 项移动失败</translation>
    </message>
    <message>
        <source>Move to Trash error: %1</source>
        <translation>移到回收站出错：%1</translation>
    </message>
    <message>
        <source>Error while moving to the trash</source>
        <translation>移到回收站时出错</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?

This action cannot be undone.</source>
        <translation>确定要删除 %1 吗？

此操作无法撤销。</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the trash?</source>
        <translation>确定要将 %1 移到回收站吗？</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>已将 %1 移到回收站</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>无法将 %1 移到回收站</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>未选择任何项目</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the trash</source>
        <translation>
            <numerusform>无法将 %n 项移到回收站</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>a mount point</source>
        <translation>挂载点</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) will be kept: %1</source>
        <translation>
            <numerusform>将保留 %n 项：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Total size: %1</source>
        <translation>总大小：%1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the trash.</source>
        <translation>
            <numerusform>已将 %n 项中的 %1 项移到回收站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %1 of %n item(s).</source>
        <translation>
            <numerusform>已删除 %n 项中的 %1 项。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) were not touched.</source>
        <translation>
            <numerusform>%n 项未作处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>%n 项无法移到回收站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted.</source>
        <translation>
            <numerusform>%n 项无法删除。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Nothing to Remove</source>
        <translation>没有可移除的项目</translation>
    </message>
    <message numerus="yes">
        <source>Nothing would be removed: %n item(s) will be kept.</source>
        <translation>
            <numerusform>不会移除任何内容：将保留 %n 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting every level, the removal takes %1 in all.</source>
        <translation>统计所有层级，此次移除共计 %1。</translation>
    </message>
    <message>
        <source>Confirm Move to Recycle Bin</source>
        <translation>确认移到回收站</translation>
    </message>
    <message numerus="yes">
        <source>Move %n item(s) to the Recycle Bin?

You can restore them from the Recycle Bin until it is emptied.</source>
        <translation>
            <numerusform>将 %n 项移到回收站吗？

在清空回收站之前，可以从回收站恢复它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to Recycle Bin</source>
        <translation>正在移到回收站</translation>
    </message>
    <message>
        <source>Moving items to the Recycle Bin...</source>
        <translation>正在将项目移到回收站…</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>已将 %n 项移到回收站</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)</source>
        <translation>已将 %1 项移到回收站，但有 %2 项移动失败</translation>
    </message>
    <message numerus="yes">
        <source>Could not move %n item(s) to the Recycle Bin</source>
        <translation>
            <numerusform>无法将 %n 项移到回收站</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Recycle Bin error: %1</source>
        <translation>移到回收站出错：%1</translation>
    </message>
    <message>
        <source>Error while moving to the Recycle Bin</source>
        <translation>移到回收站时出错</translation>
    </message>
    <message>
        <source>Are you sure you want to move %1 to the Recycle Bin?</source>
        <translation>确定要将 %1 移到回收站吗？</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin</source>
        <translation>已将 %1 移到回收站</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin</source>
        <translation>无法将 %1 移到回收站</translation>
    </message>
    <message numerus="yes">
        <source>Moved %1 of %n item(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>已将 %n 项中的 %1 项移到回收站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%n 项无法移到回收站。</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty the Trash</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Delete everything in the trash for good?

This action cannot be undone.</source>
        <translation>永久删除回收站中的所有内容？

此操作无法撤销。</translation>
    </message>
    <message>
        <source>Emptying the Trash</source>
        <translation>正在清空回收站</translation>
    </message>
    <message>
        <source>Emptying the trash...</source>
        <translation>正在清空回收站...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the trash after deleting %n item(s).</source>
        <translation>
            <numerusform>已删除 %n 个项目后停止清空回收站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the trash: deleted %n item(s).</source>
        <translation>
            <numerusform>已清空回收站：删除了 %n 个项目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not empty the trash.</source>
        <translation>无法清空回收站。</translation>
    </message>
    <message>
        <source>Empty the Recycle Bin</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Delete everything in the Recycle Bin for good?

This action cannot be undone.</source>
        <translation>永久删除回收站中的所有内容？

此操作无法撤销。</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin</source>
        <translation>正在清空回收站</translation>
    </message>
    <message>
        <source>Emptying the Recycle Bin...</source>
        <translation>正在清空回收站...</translation>
    </message>
    <message numerus="yes">
        <source>Stopped emptying the Recycle Bin after deleting %n item(s).</source>
        <translation><numerusform>已删除 %n 个项目后停止清空回收站。</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Emptied the Recycle Bin: deleted %n item(s).</source>
        <translation><numerusform>已清空回收站：删除了 %n 个项目。</numerusform></translation>
    </message>
    <message>
        <source>Could not empty the Recycle Bin.</source>
        <translation>无法清空回收站。</translation>
    </message>
</context>
<context>
    <name>RemovalProgress</name>
    <message numerus="yes">
        <source>%1 of %n item(s)</source>
        <translation>
            <numerusform>%1 / %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish</source>
        <translation>正在等待 %1 完成</translation>
    </message>
</context>
<context>
    <name>RemovalThread</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>On disk: %1</source>
        <translation>占用磁盘：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Selected for removal</source>
        <translation>选中以删除</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>Files up to 10 levels deep: %1
Files at every level: %2
%3</source>
        <translation>10 层以内的文件：%1
所有层级的文件：%2
%3</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No file manager answered for %1.</source>
        <translation>没有文件管理器响应 %1。</translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation>在文件资源管理器中显示</translation>
    </message>
    <message>
        <source>Move to Recycle Bin</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>File Explorer could not show %1.</source>
        <translation>文件资源管理器无法显示 %1。</translation>
    </message>
</context>
<context>
    <name>ScanHistory</name>
    <message>
        <source>History is unavailable: %1</source>
        <translation>历史记录不可用：%1</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>上次扫描</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 more</source>
        <translation>与 %1 的扫描相比：增加 %2</translation>
    </message>
    <message>
        <source>Compared with the scan of %1: %2 less</source>
        <translation>与 %1 的扫描相比：减少 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) gone since then (%1)</source>
        <translation>
            <numerusform>此后有 %n 项已消失（%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 个</translation>
    </message>
    <message>
        <source>The history is still busy: this scan was not kept</source>
        <translation>历史记录仍在忙：本次扫描未保存</translation>
    </message>
    <message>
        <source>%1 · this file system only</source>
        <translation>%1 · 仅此文件系统</translation>
    </message>
    <message>
        <source>No change since the scan of %1</source>
        <translation>自 %1 的扫描以来没有变化</translation>
    </message>
</context>
<context>
    <name>ShownFolder</name>
    <message>
        <source>No folder selected</source>
        <translation>未选择文件夹</translation>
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
        <translation>选择要扫描的文件夹（%1）</translation>
    </message>
    <message>
        <source>Scan the folder shown (%1 or %2)</source>
        <translation>扫描显示的文件夹（%1 或 %2）</translation>
    </message>
    <message>
        <source>Stop the scan (%1)</source>
        <translation>停止扫描（%1）</translation>
    </message>
    <message>
        <source>Tick or untick every row (%1 ticks all)</source>
        <translation>勾选或取消勾选所有行（%1 全部勾选）</translation>
    </message>
    <message>
        <source>Move the ticked items to the trash (%1)</source>
        <translation>将勾选的项目移到回收站（%1）</translation>
    </message>
    <message>
        <source>Delete the ticked items for good (%1)</source>
        <translation>永久删除勾选的项目（%1）</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>清除结果</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <translation>请我喝杯咖啡</translation>
    </message>
    <message>
        <source>Min Size (MB)</source>
        <translation>最小大小（MB）</translation>
    </message>
    <message>
        <source>The folder to scan</source>
        <translation>要扫描的文件夹</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Size of the ticked items</source>
        <translation>勾选项目的大小</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 opens the row's menu</source>
        <translation>方向键在行间移动，空格键勾选一行，回车键打开文件夹，%1 或 %2 打开该行的菜单</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>扫描进度</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Move the ticked items to the Recycle Bin (%1)</source>
        <translation>将勾选的项目移到回收站（%1）</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <source>Change</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完整</translation>
    </message>
</context>
</TS>