<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>Données d&apos;étal.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Type de pression</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>N° de série piston-cylindre</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>Date d&apos;étal.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Rétablir l&apos;étal. d&apos;usine</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Température de la tête</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>Aucune sonde trouvée</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pression ambiante</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>Aucun capteur trouvé</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>Aucun baromètre trouvé</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Capteur de vide</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolue</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Pas de date</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>Aucune tête choisie</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Rétablir l&apos;étalonnage d&apos;usine ?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Enregistrer les données de la tête ?</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Données de la tête enregistrées</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Erreur d&apos;enregistrement des données de la tête</translation>
    </message>
    <message>
        <source>Error restoring factory calibration</source>
        <translation>Erreur au rétablissement de l&apos;étalonnage d&apos;usine</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Étalonnage d&apos;usine*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Température de la tête</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pression ambiante</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Humidité ambiante</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Capteur de vide</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>Étalonnage en un point</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>Étalonnage en deux points</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>Linéarisation</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>Tel que trouvé / En direct</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>Sens de la référence</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>Sens de la lecture</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Type de pression</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>Effacer la linéarité existante</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>Rétablir la linéarité d&apos;usine</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑Référence</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑Lecture</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓Référence</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓Lecture</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Ordonnée à l&apos;origine</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Rétablir l&apos;étalonnage d&apos;usine</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>Point bas</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>Point haut</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolue</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidirectionnelle</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>Linéarisation interdite en mode émulation</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>La référence doit être mise à l&apos;air pour une linéarisation relative</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>La référence doit être mise sous vide pour une linéarisation absolue</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Attention ! Les modifications de linéarité seront perdues.

Continuer ?</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>Veuillez régler la gravité locale avant l&apos;étalonnage.  Régler la valeur maintenant ?</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Montée/Descente</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Tel que trouvé</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>Étalonnage en un point réussi</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>Échec de l&apos;étalonnage en un point</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>Erreur d&apos;étalonnage : saisie incomplète</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>Étalonnage en deux points réussi</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>L&apos;étalonnage en deux points n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>Rétablir le zéro d&apos;usine ?</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>Rétablir le zéro et l&apos;échelle d&apos;usine ?</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>Erreur lors du rétablissement
de l&apos;étalonnage d&apos;usine</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>: Un point</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>: Deux points</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>Écart entre les pressions réelles trop faible</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>Réglage d&apos;échelle hors limites</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>Réglage du zéro hors limites</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>Le réglage du zéro n&apos;a pas pu être appliqué</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>Erreur d&apos;étalonnage : ajustement impossible. Vérifiez les données saisies</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>Erreur d&apos;étalonnage : discontinuité de segment</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>Coefficients de linéarité de la tête hors tolérance, veuillez relinéariser.</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>Erreur d&apos;étalonnage : tête sélectionnée non valide</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>Commande non prise en charge pour cet appareil</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>Effacer la correction
de linéarité existante ?</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Restaurer l&apos;étalonnage d&apos;usine ?</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>Valeurs par défaut
chargées avec succès</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>Erreur lors de l&apos;effacement
de la linéarité existante</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>Linéarité d&apos;usine restaurée</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>Erreur lors de la restauration
de la linéarité d&apos;usine</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>Voulez-vous effacer ce point ?</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑Référence</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑Lecture</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓Référence</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓Lecture</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>Cet appareil ne prend pas en charge la linéarité</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>Calcul de linéarité réussi.
Appuyez sur Enregistrer</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>Échec du calcul de linéarité :</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>Ajustement de linéarité enregistré</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>Échec de l&apos;enregistrement de la linéarité :<byte value="xd"/>
Voir le journal des erreurs</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>EMM Baro</source>
        <translation>EMM baro</translation>
    </message>
    <message>
        <source>EMM Temp</source>
        <translation>EMM temp.</translation>
    </message>
    <message>
        <source>EMM Humidity</source>
        <translation>EMM humidité</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. tête</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Press. résiduelle</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densité du gaz</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Corr. déformation</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Corr. gravité</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Corr. température</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Corr. densité</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Bargraphe</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>Horloge de fonctionnement</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Réglages d&apos;affichage</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industriel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pression ambiante</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Température de la tête</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>Pression stable</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>Délai de pression stable</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>Vide stable</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>Toutes les limites de ce jeu
n&apos;ont pas pu être appliquées</translation>
    </message>
</context>
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Réglages de la tête</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Tête sélectionnée</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Numéro de série piston/cylindre</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Unités de Kn</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn absolu</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn relatif</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Type de pression</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Coefficient de température du piston</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Masse volumique P/C</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Coefficient de déformation (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Type de moteur</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limite du moteur</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Vitesse du moteur</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravité locale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Restaurer
la sauvegarde</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolue</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>À balais</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Sans balais</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Une tête portant ce numéro de série existe déjà</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>Modifier l&apos;étendue réinitialise la linéarité de cette tête.  Continuer ?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>Enregistrer dans la tête intelligente ?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>Créer un nouveau fichier de données de tête ?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Enregistrer les données de la tête ?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Tête intelligente enregistrée</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Erreur d&apos;enregistrement dans la tête intelligente</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>Fichier de tête créé</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Erreur de création du fichier</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Données de la tête enregistrées</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Erreur d&apos;enregistrement des données de la tête</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Un fichier portant ce nom existe déjà.  L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>Restaurer la sauvegarde de la tête intelligente ?

Toutes les données d&apos;usine seront restaurées (étalonnage, valeurs de Kn, vitesse du moteur, limite du moteur, exactitude, etc.)</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Tête :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>N/S :</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>N/S P/C :</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Unités Kn :</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn absolu :</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn relatif :</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>CT :</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>Type de moteur :</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Limite moteur :</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Précision :</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Type de pression :</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Informations tête</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limite moteur</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Erreur d&apos;enregistrement des données de la tête</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Remarque :

La tête et la base doivent être étalonnées en paire pour que l&apos;incertitude &quot;Premium&quot; soit valable. Incertitude réglée au niveau &quot;Standard&quot;.</translation>
    </message>
</context>
<context>
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>Incertitude</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Crête</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. tête</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Humidité ambiante</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>Press. ambiante</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Press. résiduelle</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>Autre unité</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densité gaz</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Temp Corr</source>
        <translation>Corr. temp.</translation>
    </message>
    <message>
        <source>Gravity Corr</source>
        <translation>Corr. gravité</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>Corr. densité</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>Param. P/C</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Linéarité tête</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Temps depuis zéro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>%RH</source>
        <translation>%RH</translation>
    </message>
    <message>
        <source>kg/m3</source>
        <translation>kg/m3</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>FieldApp</source>
        <translation>FieldApp</translation>
    </message>
    <message>
        <source>ButtonAppTare</source>
        <translation>ButtonAppTare</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell busy</source>
        <translation>Mise à zéro impossible
Cellule de charge occupée</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>Mise à zéro impossible
Cellule de charge instable</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>Mise à zéro impossible
Pression résiduelle trop élevée</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>Étalonnage impossible
Cellule de charge occupée</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>Étalonnage impossible
Cellule de charge instable</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>Attention ! Moteur à l&apos;arrêt et charge sur la cellule.
Continuer ?</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>Attention ! Moteur à l&apos;arrêt.
Continuer ?</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>Attention ! Charge sur la cellule.
Continuer ?</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>Initialisation du processus bidirectionnel</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>Le zéro émulé actuel est valide</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>Pomper le côté vide entre 2 Pa et 20 Pa</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>Lancer l&apos;étalonnage de la cellule quand le vide est stable</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>Attente de la fin de l&apos;étalonnage de la cellule</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>Lancer le zéro de la cellule</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>Attente de la fin du zéro de la cellule</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>Mettre le côté pression à l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>Appuyer sur le bouton zéro émulé quand la pression est stable</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>Processus bidirectionnel réussi</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>Échec du processus bidirectionnel</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>Processus bidirectionnel interrompu</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>Mise à zéro impossible
Cellule de charge hors ligne</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>Mise à zéro impossible
Vérifier la cellule de charge</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>Étalonnage impossible
Cellule de charge hors ligne</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>Étalonnage impossible
Vérifier la cellule de charge</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>Mise à zéro impossible
La pression doit être inférieure à :
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>Zéro par rapport au baromètre ?</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>Effacer le zéro émulé ?</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>Vérifier que la tête est à l&apos;atmosphère</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relatif</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidirectionnel</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Différentiel</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>Veuillez régler la gravité locale avant utilisation.  Régler maintenant ?</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>AUCUNE TÊTE SÉLECTIONNÉE</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>INVALIDE</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>Nouvelle tête installée. Réinitialiser la cellule de charge ?</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>Tête 2 bar absolue</translation>
    </message>
    <message>
        <source>Example Instruments Inc.
100 Sample Street
Exampletown, ST 00000
service@example.com
www.example.com</source>
        <translation>Example Instruments Inc.
100 Sample Street
Exampletown, ST 00000
service@example.com
www.example.com</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>HVX7000
S/N: 41000000
Mfg Date: 08/01/2017</source>
        <translation>HVX7000
S/N: 41000000
Mfg Date: 08/01/2017</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Capteur de vide</translation>
    </message>
    <message>
        <source>Example Holding GmbH
Service Department
00000 Exampleburg
Germany
+49 000 0000000
service@example.org</source>
        <translation>Example Holding GmbH
Service Department
00000 Exampleburg
Germany
+49 000 0000000
service@example.org</translation>
    </message>
    <message>
        <source>Sample Distribution Ltd.
1 Example Road
00000
Sampleville
+1 000 000 0000
service@example.net</source>
        <translation>Sample Distribution Ltd.
1 Example Road
00000
Sampleville
+1 000 000 0000
service@example.net</translation>
    </message>
</context>
<context>
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>Éteindre la cellule de charge</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>Cellule de charge</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  État :</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>Vannes de lubrification</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>Atm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Limite moteur :</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>Crête (mA) :</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>Courant (mA) :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;valeur&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>Initialisation de la cellule de charge : étape %1 sur %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>Cellule de charge en ligne</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>La cellule de charge effectue le zéro</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>La cellule de charge effectue l&apos;étendue</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>La cellule de charge effectue la tare</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>La cellule de charge effectue le test d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>Cellule de charge hors ligne</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>Allumer la cellule de charge</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>Instructions :

1. Raccorder le panneau de service à la carte de commande.
2. Appuyer sur le bouton de la carte de commande.
3. Éteindre la cellule de charge.
4. Effectuer l&apos;étalonnage externe ou le service.
5. Une fois terminé, débrancher le panneau de service.
6. Allumer la cellule de charge.</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Débranché</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>Montée en vitesse</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>Ralentissement</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>Erreur : ralentissement, courant trop élevé</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>Erreur de synchronisation : ralentissement, moteur désynchronisé</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>Erreur : non connecté</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>Vers l&apos;atmosphère</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>Vers la tête</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>Vanne %1 déf</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>Vanne %1 alt</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>Étalonnage de masse</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>Restaurer usine</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Étalonnage usine*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>Référence (kg)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>Descente</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Ordonnée</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>Ajouter une masse de %1 kg à la pile.  Appuyer sur le bouton une fois stable</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>Retirer une masse de %1 kg de la pile.  Appuyer sur le bouton une fois stable</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>Point non valide sélectionné. Étalonnage interrompu</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>Saisie des données terminée.</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>Appuyer sur Enregistrer</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>Mettre à jour les valeurs de référence si nécessaire. Appuyer ensuite sur Suivant</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>Étalonnage usine non autorisé</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>Écran d&apos;étalonnage verrouillé</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>Échec de la linéarité.</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>Échec de l&apos;enregistrement de la linéarité.</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>Linéarité enregistrée avec succès.</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>Retirer le socle, puis appuyer sur Initialiser</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>Retirer les masses et le socle, puis appuyer sur Initialiser</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>Réinitialiser tout l&apos;étalonnage de masse ?</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>Restaurer l&apos;étalonnage de masse usine ?</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>Tout l&apos;étalonnage
de masse réinitialisé</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>Erreur de réinitialisation de
l&apos;étalonnage de masse usine</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>Étalonnage de masse usine
restauré</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>Erreur de restauration de
l&apos;étalonnage de masse usine</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>Étalonnage de masse terminé</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>Initialisation du capteur de pesage</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>Erreur : délai dépassé pendant l&apos;initialisation</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>Capteur de pesage hors tension</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>Mise sous tension du capteur de pesage</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>Capteur de pesage sous tension</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>Initialisation terminée.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>Chargement du poids interne sur le plateau</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>Exercice du capteur terminé.

Attente de l&apos;étalonnage de sensibilité.</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>Sensibilité terminée.

Attente de la mise à zéro.</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>Erreur : délai dépassé pendant la mise à zéro</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>Échec de la mise à zéro.  Veuillez réessayer</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>Mise à zéro terminée.

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>Mettre à jour les valeurs de référence si nécessaire.  Appuyer ensuite sur Suivant</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>Étalonner uniquement en montée ?</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>Retirer la tête et installer le socle.  Puis appuyer sur Initialiser.</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>Appuyer sur le bouton de la colonne Montée une fois stable</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>Jeu de commandes</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>Caractère de fin</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>Adresse GPIB</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>BAUDS</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>Format série</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Écho</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Masque réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Réglages distants</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUNE</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>IMPAIRE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAIRE</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>Verrouillé, appuyer pour saisir le mot de passe</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>Déverrouillé, appuyer pour verrouiller</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>Modifier le mot de passe d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>Modifier le mot de passe de service</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>Verrouillé, appuyer pour déverrouiller</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>Unité de base utilisateur 1</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>Multiplicateur utilisateur 1</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>Unité de base utilisateur 2</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>Multiplicateur utilisateur 2</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>Unités de pression barométrique</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unités de température</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>Appuyez au centre de chaque cible</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>Étalonnage de l&apos;écran tactile réussi</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>Échec de l&apos;étalonnage de l&apos;écran tactile</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>Historique des erreurs</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>Historique distant</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>Dépannage</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>Carte capteurs</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>Clé USB &gt; Données de tête</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>Données de tête &gt; Clé USB</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>Éjecter la clé USB</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>L&apos;écriture sur les disques NTFS n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>Impossible d&apos;écrire sur la clé USB</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>Copier tous les fichiers depuis la clé USB ?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>Copier tous les fichiers vers la clé USB ?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>Copie des fichiers de tête de l&apos;instrument vers la clé USB.</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>Aucune clé USB trouvée</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>%1 fichier(s) copié(s), %2 en échec</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>%1 fichier(s) copié(s) avec succès</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>Aucun fichier à copier</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>Copie des fichiers de tête de la clé USB vers l&apos;instrument.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Déverrouillez l&apos;étalonnage pour copier des fichiers de tête depuis la clé USB</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>Impossible de copier les fichiers de tête depuis la clé USB.  Le maximum autorisé est %1</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>Aucun emplacement de tête libre : %1 fichier(s) copié(s)</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>Aucun fichier de données de tête valide trouvé</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>Éjection de la clé USB</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>Impossible d&apos;éjecter la clé USB</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Niveau de référence</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Température du gaz</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravité locale</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densité du gaz</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azote</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Air sec</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
</context>
<context>
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>Choisir trouvé/direct</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Tel que trouvé</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Crête</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Unités secondaires</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Température tête</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Humidité ambiante</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pression ambiante</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Pression résiduelle</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Incertitude</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Linéarité tête</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Temps depuis zéro</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Affichage auxiliaire</translation>
    </message>
</context>
<context>
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
</context>
<context>
    <name>InputBoolean</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>QSlider</source>
        <translation>QSlider</translation>
    </message>
</context>
<context>
    <name>InputCommandSet</name>
    <message>
        <source>Select Command Set</source>
        <translation>Choisir le jeu de commandes</translation>
    </message>
    <message>
        <source>Tovrak</source>
        <translation>Tovrak</translation>
    </message>
    <message>
        <source>HVX7000</source>
        <translation>HVX7000</translation>
    </message>
</context>
<context>
    <name>InputConfiguration</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>Configuration 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>Configuration 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>Configuration 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>Configuration 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>Sonde de température de tête</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pression ambiante</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Capteur de vide</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>InputDhcp</name>
    <message>
        <source>Select DHCP</source>
        <translation>Choisir DHCP</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>Choisir le sens d&apos;étal.</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Montée/Descente</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>Choisir l&apos;écho</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>Copie du fichier de données de tête vers la clé USB.</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>Un fichier copié avec succès vers la clé USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>Erreur : impossible de copier le fichier vers la clé USB</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>Copie du fichier de données de tête depuis la clé USB.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Déverrouillez l&apos;étalonnage pour copier des fichiers de tête depuis la clé USB</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>Erreur : version du fichier de tête non reconnue. Fichier non copié</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>Erreur : fichier sélectionné non valide. Fichier non copié depuis la clé USB</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>Un fichier copié avec succès depuis la clé USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>Erreur : impossible de copier le fichier depuis la clé USB</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Choisir le filtre</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Choisir la tête</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>Attention ! Tête choisie non valide. Chargement impossible.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>Sélection d&apos;une tête relative impossible lorsque la base est sous vide.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>Attention ! Tête absolue incompatible avec une base relative.

Continuer ?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>Supprimer ce fichier de données de tête ?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Erreur de suppression du fichier</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>Fichier de tête supprimé</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Saisir la valeur</translation>
    </message>
    <message>
        <source>.</source>
        <translation>,</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Choisir les unités</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
</context>
<context>
    <name>InputLanguage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>Choisir l&apos;unité de masse</translation>
    </message>
</context>
<context>
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>Attention ! Les modifications seront perdues.

Continuer ?</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Attention ! Les modifications de linéarité seront perdues.

Continuer ?</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>Redémarrer la cellule de charge ?</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>Étalonner l&apos;écran tactile ?</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>Legacy 720</source>
        <translation>Legacy 720</translation>
    </message>
    <message>
        <source>Legacy 721</source>
        <translation>Legacy 721</translation>
    </message>
    <message>
        <source>Legacy 740</source>
        <translation>Legacy 740</translation>
    </message>
    <message>
        <source>Legacy 760</source>
        <translation>Legacy 760</translation>
    </message>
    <message>
        <source>KLT2600G</source>
        <translation>KLT2600G</translation>
    </message>
    <message>
        <source>KLT2600A</source>
        <translation>KLT2600A</translation>
    </message>
</context>
<context>
    <name>InputMotorDirection</name>
    <message>
        <source>Select Motor Direction</source>
        <translation>Choisir le sens du moteur</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>Choisir le type de moteur</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>À balais</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Sans balais</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABANDON</translation>
    </message>
</context>
<context>
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>Choisir le type de pression</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolue</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Bi Directional</source>
        <translation>Bidirectionnelle</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Choisir les unités</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 heures</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Choisir la résolution</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 chiffres</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 chiffres</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 chiffres</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 chiffres</translation>
    </message>
</context>
<context>
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>Choisir le format série</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 bits de données</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 bits de données</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 bits d&apos;arrêt</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 bit d&apos;arrêt</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Sans parité</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>Parité paire</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>Parité impaire</translation>
    </message>
</context>
<context>
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Choisir les unités</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>°R</source>
        <translation>°R</translation>
    </message>
</context>
<context>
    <name>InputTerminationChar</name>
    <message>
        <source>Select Termination</source>
        <translation>Choisir la terminaison</translation>
    </message>
    <message>
        <source>&lt;cr&gt;&lt;lf&gt;</source>
        <translation>&lt;cr&gt;&lt;lf&gt;</translation>
    </message>
    <message>
        <source>&lt;cr&gt;</source>
        <translation>&lt;cr&gt;</translation>
    </message>
    <message>
        <source>&lt;lf&gt;</source>
        <translation>&lt;lf&gt;</translation>
    </message>
</context>
<context>
    <name>InputUnits</name>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>hPa</source>
        <translation>hPa</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>mm H₂O @ 4C</source>
        <translation>mm H₂O @ 4C</translation>
    </message>
    <message>
        <source>cm H₂O @ 4C</source>
        <translation>cm H₂O @ 4C</translation>
    </message>
    <message>
        <source>m H₂O @ 4C</source>
        <translation>m H₂O @ 4C</translation>
    </message>
    <message>
        <source>mm H₂O @ 20C</source>
        <translation>mm H₂O @ 20C</translation>
    </message>
    <message>
        <source>cm H₂O @ 20C</source>
        <translation>cm H₂O @ 20C</translation>
    </message>
    <message>
        <source>m H₂O @ 20C</source>
        <translation>m H₂O @ 20C</translation>
    </message>
    <message>
        <source>m Sea Water</source>
        <translation>m eau de mer</translation>
    </message>
    <message>
        <source>mm Hg @ 0C</source>
        <translation>mm Hg @ 0C</translation>
    </message>
    <message>
        <source>cm Hg @ 0C</source>
        <translation>cm Hg @ 0C</translation>
    </message>
    <message>
        <source>m Hg @ 0C</source>
        <translation>m Hg @ 0C</translation>
    </message>
    <message>
        <source>torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>mtorr</source>
        <translation>mtorr</translation>
    </message>
    <message>
        <source>dynes/cm²</source>
        <translation>dynes/cm²</translation>
    </message>
    <message>
        <source>grams/cm²</source>
        <translation>grammes/cm²</translation>
    </message>
    <message>
        <source>kg/cm²</source>
        <translation>kg/cm²</translation>
    </message>
    <message>
        <source>kg/m²</source>
        <translation>kg/m²</translation>
    </message>
    <message>
        <source>μHg @0C</source>
        <translation>μHg @0C</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Utilisateur 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utilisateur 2</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>inHg @ 0C</source>
        <translation>inHg @ 0C</translation>
    </message>
    <message>
        <source>inHg @ 60F</source>
        <translation>inHg @ 60F</translation>
    </message>
    <message>
        <source>inH₂O @ 4C</source>
        <translation>inH₂O @ 4C</translation>
    </message>
    <message>
        <source>inH₂O @ 20C</source>
        <translation>inH₂O @ 20C</translation>
    </message>
    <message>
        <source>inH₂O @ 60F</source>
        <translation>inH₂O @ 60F</translation>
    </message>
    <message>
        <source>ftH₂O @ 4C</source>
        <translation>ftH₂O @ 4C</translation>
    </message>
    <message>
        <source>ftH₂O @ 20C</source>
        <translation>ftH₂O @ 20C</translation>
    </message>
    <message>
        <source>ftH₂O @ 60F</source>
        <translation>ftH₂O @ 60F</translation>
    </message>
    <message>
        <source>in Sea Water</source>
        <translation>in eau de mer</translation>
    </message>
    <message>
        <source>osi</source>
        <translation>osi</translation>
    </message>
    <message>
        <source>psf</source>
        <translation>psf</translation>
    </message>
    <message>
        <source>tsi</source>
        <translation>tsi</translation>
    </message>
    <message>
        <source>tsf</source>
        <translation>tsf</translation>
    </message>
    <message>
        <source>atm</source>
        <translation>atm</translation>
    </message>
    <message>
        <source>ft Sea Water</source>
        <translation>ft eau de mer</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% pleine échelle</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>Choisir les unités</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Envoi de la requête initiale à la cellule de pesée</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Attente de la réponse de la cellule de pesée</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Envoi de la requête d&apos;identification</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Attente de la réponse d&apos;identification</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Cellule de pesée introuvable</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Réglage du mode</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Lecture du mode</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Réglage du zéro</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Attente de la réponse du zéro</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Écriture des paramètres</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Réglage des unités</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Lecture de la réponse des unités</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Configuration de l&apos;étalonnage interne</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Attente de la réponse de l&apos;étalonnage interne</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Valeurs par défaut chargées avec succès</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Configuration 1 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Configuration 2 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Configuration 3 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Configuration 4 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Configuration 1 chargée avec succès</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Configuration 2 chargée avec succès</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Configuration 3 chargée avec succès</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Configuration 4 chargée avec succès</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Sauvegarde de la mémoire non volatile réussie</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Restauration de la mémoire non volatile réussie</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Effacement réussi. Veuillez redémarrer l&apos;instrument</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Fichier : </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>a une somme de contrôle non valide</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>a un contenu non valide</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>a une version non reconnue</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>n&apos;a pas de problème</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>Voulez-vous le supprimer ?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> : les fichiers de tête ne sont pas synchronisés.
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>La gauche est une tête intelligente.
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>La droite est une tête intelligente.
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>La droite est un fichier USB.
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
Quelle copie conserver ?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> de plus ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>Synchronisation réussie
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>Échec de la synchronisation
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>Veuillez sélectionner une tête avant de démarrer le moteur.</translation>
    </message>
    <message>
        <source>Verifying Smart Head</source>
        <translation>Vérification de la tête intelligente</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Initialisation de la tête intelligente</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Initialisation de la tête intelligente
Arrêt du moteur</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Lecture de la tête intelligente</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Lecture de la sauvegarde de la tête intelligente</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Délai dépassé pendant la lecture de la tête intelligente</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Vérification de la tête intelligente terminée</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Lecture de la tête intelligente terminée</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Échec de la vérification de la tête intelligente</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Échec de la lecture de la tête intelligente</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Restauration des dernières données valides dans la tête intelligente.

Ne pas débrancher la tête intelligente ni couper l&apos;alimentation.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Écriture dans la tête intelligente.

Ne pas débrancher la tête intelligente ni couper l&apos;alimentation.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Erreur d&apos;écriture dans la tête intelligente. Rebranchez la tête intelligente et appuyez sur OK.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Écriture dans la tête intelligente terminée</translation>
    </message>
    <message>
        <source>Zero not performed.</source>
        <translation>Zéro non effectué.</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>Limite supérieure du zéro dépassée.</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>Limite inférieure du zéro dépassée.</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>Délai du zéro dépassé.</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>Échec du zéro. Erreur de la cellule de charge.</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>Étalonnage d&apos;échelle non démarré.</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>Erreur d&apos;étalonnage d&apos;échelle.</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>Étalonnage d&apos;échelle interrompu.</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>Délai de l&apos;étalonnage d&apos;échelle dépassé.</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>Échec de l&apos;étalonnage d&apos;échelle. Erreur de la cellule de charge.</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>Tare non effectuée.</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>Limite supérieure de la tare dépassée.</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>Limite inférieure de la tare dépassée.</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>Délai de la tare dépassé.</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>Échec de la tare. Erreur de la cellule de charge.</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>Test d&apos;étalonnage non effectué.</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>Test d&apos;étalonnage impossible.</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>Test d&apos;étalonnage interrompu.</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>Délai du test d&apos;étalonnage dépassé.</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>Échec du test d&apos;étalonnage. Erreur de la cellule de charge.</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>Exercice non démarré.</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>Délai de l&apos;exercice dépassé.</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>Erreur d&apos;exercice.</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>Échec de l&apos;exercice. Erreur de la cellule de charge.</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>Zéro démarré.</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>Zéro réussi.</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>Échec du zéro.</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>Étalonnage d&apos;échelle démarré.</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>Veuillez empiler le poids :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>Étalonnage d&apos;échelle réussi.</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>Échec de l&apos;étalonnage d&apos;échelle.</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>Exercice de la cellule de charge démarré.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>Tare démarrée.</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>Tare réussie.</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>Échec de la tare.</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>Test d&apos;étalonnage démarré.</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>Test d&apos;étalonnage réussi.</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>Échec du test d&apos;étalonnage.</translation>
    </message>
</context>
</TS>
