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
    <name>kit::AccessCodeTool</name>
    <message>
        <source>New access code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must not be longer than %1 bytes; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must be text in UTF-8; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must not hold control characters (a NUL, a tab, ...); it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access code must not be empty; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same again: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two entries differ; the access code is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the access code of KRT2910&apos;s test menus, asked for on a terminal or
read from standard input, in
  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1; the access code is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access code changed in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Files</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than a settings file can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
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
