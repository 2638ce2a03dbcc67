# What Orca says in German (sourced by screenreader.sh). The program and Orca are given the language as a
# German user's system gives it, LANGUAGE=de and LANG=de_DE.UTF-8: the names are the German catalog's,
# Orca's own words come from its catalog ("nur lesbar", "nicht ausgewählt"), and the role names from
# at-spi2-core's ("Druckknopf", "Kombinationsfeld", "Seitenreiter-Liste", "Verknüpfung"). The walk is the
# English one, key for key but for the access keys; how Orca 43 and Orca 48 differ is told in
# screenreader_en.sh. The [48] words follow the English table's [48] rows, with "Knopf" for its "button".
MAIN_BUTTON="Finanzastrologische Deutung erstellen"
RESULT_TAB="Sternzeichenprofil"
REPORT_BUTTON="Speichern"
ABOUT_BUTTON="OK"
SAVE_TITLE="Dein Sternzeichen-Ergebnis speichern …"
OPEN_TITLE="Quelldatei auswählen"
EXIT_BUTTON="Jetzt weiterempfehlen"
SPEAKS_LANGUAGE=de
SPEAKS_LOCALE=de_DE.UTF-8

# Nothing English is heard anywhere but proper names ("Kestrav Financial Astrology", "Velmora Softwares",
# the famous people) and addresses: not Orca's words, not the role names, not ours.
NEVER_HEARD="push button ; button ; combo box ; read only ; page tab ; check box ; not checked ; \
frame ; panel ; link ; dialog ; selected ; Online Help ; \
Aquarius ; Sagittarius ; Birth ; Personal Details ; Get my ; Financial astrology reading ; Sun Sign ; \
Financial Profile ; Financial profile ; Financial Planning ; Ruling Planet ; Lucky ; Compatibility ; \
BirthStone ; Quality ; Famous ; Traits ; No Worry ; Pacts ; Meticulous ; Prudent ; Generosity ; \
Investments ; Money ; Trustworthy ; Risks ; Hoard ; Spendthrift ; You ; Your ; Print ; Exit ; Back ; \
Save ; Visit ; Offer ; offer ; Refer ; Friend ; Email ; Click ; Download ; Report ; Open ; Air ; \
Uranus and ; Wednesday ; Taurus ; Virgo ; Fixed ; January ; February ; December"

# What entering the money page says, heard twice in the walk below: the panel, each attribute with its
# caption (in one utterance after the panel's; Orca 48 says them with the panel's name, and the role
# last), then the profile box.
ATTRIBUTES=$(cat <<'EOF'
Finanzplanung: Du bist vielleicht kein Profi, aber du gehst gut mit Geld um. \
Sorglosigkeit: Ab und zu denkst du durchaus an deine Zukunft. \
Deals & Verträge: Verträge mit anderen auszuhandeln, liegt dir gar nicht. \
Gründlichkeit: In Geldsachen bist du so nachlässig, wie man nur sein kann. \
Sparsamkeit: Wie viel du ausgibst, hängt oft von deiner Laune ab. \
Großzügigkeit: Du bist sehr großzügig und hast immer Geld für andere übrig. \
Geldanlage: Du hast ein feines Gespür für gute Geldanlagen. \
Geldbewusstsein: Geld steht für dich wohl nicht an erster Stelle. \
Verlässlichkeit: Du gehst nicht immer sorgsam mit Geld um. \
Risiken: Du gehst bewusst Risiken ein, um dein Vermögen zu mehren. \
Horten: Vielleicht legst du etwas für die Zukunft beiseite. \
Ausgabefreude: Du wirfst nicht mit Geld um dich, gönnst dir aber auch etwas.
EOF
)
# Orca 48 says the attributes and the role here without the panel's name, which the text box below
# shares ("Finanzprofil").
MONEY_PAGE="[43] Finanzprofil Panel. ; [43] $ATTRIBUTES ; [48] $ATTRIBUTES Panel ; \\
Finanzprofil nur lesbar Text. ; Finanzielle Dinge stehen auf der Prioritätenliste der meisten Wassermänner nicht weit oben.*"

# Ada Lovelace, born on 1 February 1900: a Wassermann (Aquarius), saved to a file from the report. Then
# Back (Alt+Z, "&Zurück"), and Grace Hopper, born on 1 December 1900: a Schütze (Sagittarius), asked for
# by Alt+F ("&Finanzastrologische Deutung erstellen"); then Back, and the saved file opened again by
# Alt+G ("&Gespeicherte Deutung öffnen"): the Wassermann once more. About by Alt+H and P ("Über das
# &Programm"), the exit screen by Alt+B ("&Beenden").
STEPS=$(cat <<'EOF'
-      | start          | Geburtsdaten Rahmen. ; Persönliche Angaben Panel. ; Name Text. |
main   | "Ada Lovelace" |  |
main   | Tab            | [43] Geburtsmonat Kombinationsfeld. ; [43] Januar. ; [48] Geburtsmonat Kombinationsfeld Januar. | Geboren Kombinationsfeld ; Januar Kombinationsfeld
main   | Down           | Februar |
main   | Tab            | [43] Geburtstag Kombinationsfeld. ; [43] 1. ; [48] Geburtstag Kombinationsfeld 1. | 1 Kombinationsfeld
main   | Tab            | [43] Geburtsjahr Kombinationsfeld. ; [43] 1900. ; [48] Geburtsjahr Kombinationsfeld 1900. | 1900 Kombinationsfeld
main   | Tab            | [43] Finanzastrologische Deutung erstellen Druckknopf. ; [48] Finanzastrologische Deutung erstellen Knopf. |
main   | space          | [43] Finanzastrologische Deutung: Wassermann Rahmen. ; [43] Sternzeichenprofil Seitenreiter-Liste. ; \
                          [48] Finanzastrologische Deutung: Wassermann* ; [48] Sternzeichenprofil Seitenreiter. |
result | Tab            | Sternzeichenprofil Panel. ; Element nur lesbar Text. ; Luft. | Luf ausgewählt ; Berühmte Menschen dieses Sternzeichens ; Wassermann
result | Tab            | Herrscherplanet nur lesbar Text. ; Uranus und Saturn. | Uranus und Satur ausgewählt
result | Tab            | Glückszahl nur lesbar Text. ; 1, 7. | 1,  ausgewählt
result | Tab            | Glücksfarbe nur lesbar Text. ; Violett. | Violet ausgewählt
result | Tab            | Glückstag nur lesbar Text. ; Mittwoch. | Mittwoc ausgewählt
result | Tab            | Passt zu nur lesbar Text. ; Stier & Jungfrau. | Stier & Jungfra ausgewählt
result | Tab            | Geburtsstein nur lesbar Text. ; Amethyst. | Amethys ausgewählt
result | Tab            | Qualität nur lesbar Text. ; Fix. | Fi ausgewählt
result | Tab            | Berühmte Menschen dieses Sternzeichens nur lesbar Text. ; Abraham Lincoln, Charles Darwin,* |
result | Tab            | Stärken nur lesbar Text. ; Du hast eine magnetische Ausstrahlung* |
result | Tab            | Schwächen nur lesbar Text. ; Trotz deiner freundlichen Art* |
result | Tab            | [43] Drucken Druckknopf. ; [48] Drucken Knopf. |
result | Tab            | [43] Beenden Druckknopf. ; [48] Beenden Knopf. |
result | Tab            | [43] Zurück Druckknopf. ; [48] Zurück Knopf. |
result | Tab            | Diskussionsforum besuchen Verknüpfung. | Beschriftung
result | Tab            | [43] Angebot Panel. ; [48] Angebot ; Co-Branding-Angebot Verknüpfung. | Beschriftung
result | ctrl+Tab       | [43] Finanzprofil Seitenreiter-Liste. ; [48] Finanzprofil Seitenreiter. |
result | Tab            | @MONEY_PAGE@ |
result | ctrl+Tab       | [43] Sternzeichenprofil Seitenreiter-Liste. ; [48] Sternzeichenprofil Seitenreiter. |
result | ctrl+Next      | Finanzprofil Seitenreiter. |
result | ctrl+Prior     | Sternzeichenprofil Seitenreiter. |
result | ctrl+shift+Tab | Finanzprofil Seitenreiter. |
result | Tab            | @MONEY_PAGE@ |
result | Tab            | [43] Drucken Druckknopf. ; [48] Drucken Knopf. |
result | space          | Kestrav Financial Astrology v1.10 Dialog. ; Bericht nur lesbar Text. ; Name: Ada Lovelace. |
report | Tab            | [43] Speichern Druckknopf. ; [48] Speichern Knopf. |
report | Tab            | [43] Drucken Druckknopf. ; [48] Drucken Knopf. |
report | alt+s          |  |
save   | "@FILE@"       |  |
save   | Return         |  |
report | Escape         | [43] Finanzastrologische Deutung: Wassermann Rahmen. ; [43] Drucken Druckknopf. ; \
                          [48] Finanzastrologische Deutung: Wassermann* ; [48] Drucken Knopf. |
result | alt+h          | Online-Hilfe. |
result | p              | [43] Kestrav Financial Astrology v1.10 Dialog Kestrav Financial Astrology ermittelt dein finanzielles Profil anhand deines Sternzeichens.* ; \
                          [43] OK Druckknopf. ; [48] OK Knopf. |
about  | Tab            | Klick hier, um www.velmorasoftwares.example zu besuchen Verknüpfung. | Beschriftung
about  | Tab            | Klick hier für mehr Details Verknüpfung. | Beschriftung
about  | Tab            | [43] OK Druckknopf. ; [48] OK Knopf. |
about  | space          | [43] Finanzastrologische Deutung: Wassermann Rahmen. ; [43] Drucken Druckknopf. ; \
                          [48] Finanzastrologische Deutung: Wassermann* ; [48] Drucken Knopf. |
result | alt+z          | Geburtsdaten Rahmen. ; Persönliche Angaben Panel. ; Name Text. |
main   | "Grace Hopper" |  |
main   | Tab            | [43] Geburtsmonat Kombinationsfeld. ; [43] Januar. ; [48] Geburtsmonat Kombinationsfeld Januar. |
main   | End            | Dezember |
main   | alt+f          | [43] Finanzastrologische Deutung: Schütze Rahmen. ; [43] Sternzeichenprofil Seitenreiter-Liste. ; \
                          [48] Finanzastrologische Deutung: Schütze* ; [48] Sternzeichenprofil Seitenreiter. | Wassermann
result | alt+z          | Geburtsdaten Rahmen. ; Persönliche Angaben Panel. ; Name Text. |
main   | alt+g          |  |
open   | "@FILE@"       |  |
open   | Return         | [43] Finanzastrologische Deutung: Wassermann Rahmen. ; [43] Sternzeichenprofil Seitenreiter-Liste. ; \
                          [48] Sternzeichenprofil Seitenreiter. | Schütze
result | alt+b          | Kestrav Financial Astrology v1.10 Rahmen. ; Klick hier und besuche jetzt www.velmorasoftwares.example Kontrollkästchen nicht ausgewählt. |
exit   | Tab            | [43] Beenden Druckknopf. ; [48] Beenden Knopf. |
exit   | Tab            | Dein Name Text. |
exit   | Tab            | Deine E-Mail-Adresse Text. |
exit   | Tab            | Name deines Freundes Text. |
exit   | Tab            | E-Mail-Adresse deines Freundes Text. |
exit   | Tab            | [43] Jetzt weiterempfehlen Druckknopf. ; [48] Jetzt weiterempfehlen Knopf. |
exit   | Tab            | [43] Mehr von Velmora Softwares Panel. ; [48] Mehr von Velmora Softwares ; Zur Website von Velmora Softwares Verknüpfung. | Beschriftung
exit   | Tab            | Klick hier und besuche jetzt www.velmorasoftwares.example Kontrollkästchen nicht ausgewählt. |
exit   | Tab            | [43] Beenden Druckknopf. ; [48] Beenden Knopf. |
exit   | space          |  |
EOF
)
