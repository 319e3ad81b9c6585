<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BrelvantaMainWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Alle Elemente gelöscht.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsSegment</name>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>BrelvantaSceneHandler</name>
    <message>
        <source>Image Saved!</source>
        <translation>Bild gespeichert!</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Copy [Ctrl+A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Video [F9]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Fokus-Stacking</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindowCameraControls</name>
    <message>
        <source>BRELVANTA ZEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Vergrößerungen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration by Given Distance in [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Live Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for BRELVANTA Camera......</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brelvantaAboutForm</name>
    <message>
        <source>About Brelvanta Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BILD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
