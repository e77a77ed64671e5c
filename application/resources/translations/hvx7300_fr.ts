<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>InputLanguage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
</context>
</TS>
