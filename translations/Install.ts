<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Verify Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the files on the installation disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Without Installing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exits without changing anything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Diagnostic Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported platforms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of factory-tested systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder name, such as C:\EVKIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Menu sub-folder name, such as Torva EVKIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &quot;Verify Files&quot; to check the installation disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Torva Evaluation Kit Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Torva Evaluation Kit Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Without Removing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This un-install program deletes files and Start Menu shortcut icons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This install program copies files and creates shortcut icons on the Start Menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files themselves are stored in a folder called:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files will be copied to a new folder called:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Start Menu group for this program is called:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons will be created under the Start Menu, in a group called:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Remove button to remove this software from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Install button to begin copying files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install::DiskCheck</name>
    <message>
        <source>Verifying size of file %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: can&apos;t get size of file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t get size of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying size of file %1... %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: wrong size file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong size file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying contents of file %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: can&apos;t read file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t read file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: file %1 is corrupt; checksum %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>corrupt file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying contents of file %1... good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading list of files from UNINST.INI file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying file %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: missing file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed! %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully verified all installation files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install::Main</name>
    <message>
        <source>Installs the Torva evaluation kit software from the installation folder that
holds this program and UNINST.INI. With the path of an installed manifest it
removes that installation again.

Exit status: 0 done, 1 the disk check failed, 2 the manifest could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the folder&apos;s files against their sizes and checksums first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manifest of an installation to remove.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install::Manifest</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no [Main] Path or Group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Torva EV Kit installer can&apos;t find UNINST.INI file.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software has not been tested on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software does not support %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install::Menu</name>
    <message>
        <source>its %1 is not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Error %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Start Menu group &quot;%1&quot; was not made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; was not made: it has no Start Menu group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; was not made: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install::Runs</name>
    <message>
        <source>%1 was not copied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Torva UnInstall program]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating uninstall database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Launch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Launching </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder containing program files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating shortcut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registering uninstall program...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation failed.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without administrator privileges,
the registry will not accept new entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The registry file %1 is damaged; it was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Add/Remove Programs cannot be informed about this newly added software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installed manifest %1 says the files were installed to &quot;%2&quot;, which is not the folder that holds it. Nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files of this installation are in &quot;%1&quot;, the folder of its installed manifest, not in &quot;%2&quot;. Nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistering uninstall program...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal failed.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder is empty. Enter the folder for the program files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Enter a folder that begins with / or ~/.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Start Menu group is empty. Enter a name for the group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; was refused: a file name must not hold a NUL byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; was refused: a file name must not name a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>install::System</name>
    <message>
        <source>Install needs a graphical display, and DISPLAY is not set.
Start it from a desktop session (or set DISPLAY).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating System: unknown. GetVersionEx failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating System: %1.%2 build %3 %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ConsoleDialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to save:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ProgramCommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: needs a value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
