<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DxfImport</name>
    <message numerus="yes">
        <source>%n entities of kinds that cannot be shown were skipped: %1.</source>
        <translation>
            <numerusform>%n entity of a kind that cannot be shown was skipped: %1.</numerusform>
            <numerusform>%n entities of kinds that cannot be shown were skipped: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities with values that cannot be drawn were skipped: %1.</source>
        <translation>
            <numerusform>%n entity with values that cannot be drawn was skipped: %1.</numerusform>
            <numerusform>%n entities with values that cannot be drawn were skipped: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block references nested deeper than %1 levels were not drawn.</source>
        <translation>
            <numerusform>%n block reference nested deeper than %1 levels was not drawn.</numerusform>
            <numerusform>%n block references nested deeper than %1 levels were not drawn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities beyond the limit of one drawing were skipped.</source>
        <translation>
            <numerusform>%n entity beyond the limit of one drawing was skipped.</numerusform>
            <numerusform>%n entities beyond the limit of one drawing were skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values were cut to a size that can be drawn.</source>
        <translation>
            <numerusform>%n value was cut to a size that can be drawn.</numerusform>
            <numerusform>%n values were cut to a size that can be drawn.</numerusform>
        </translation>
    </message>
</context>
</TS>
