# What Orca says in English (sourced by screenreader.sh): the controls that tell the windows apart, and
# the walk's steps.
MAIN_BUTTON="Get My Financial Astrology Reading"
RESULT_TAB="Sun Sign Profile"
REPORT_BUTTON="Save"
ABOUT_BUTTON="OK"
SAVE_TITLE="Save Your Zodiac Signs Result ...."
OPEN_TITLE="Select the source file"
EXIT_BUTTON="Refer A Friend Now"

# What entering the money page says, heard twice in the walk below: the panel, each attribute with its
# caption (in one utterance after the panel's; Orca 48 says them with the panel's name, and the role
# last), then the profile box.
ATTRIBUTES=$(cat <<'EOF'
Financial Planning: You may not be an expert but you manage money well. \
No Worry: You do tend to think about your future at times. \
Pacts & Contracts: You are very bad at making contracts with people. \
Meticulous: You are as careless as possible where money is concerned. \
Prudent: You may spend depending on your moods. \
Generosity: You are very generous and always have money for others. \
Investments: You have a keen sense in investing money. \
Money- minded: You may not be very money minded. \
Trustworthy: You may not always be careful with money. \
Risks: You believe in taking risks to increase your investments. \
Hoard: You may hoard for the future. \
Spendthrift: You may not be a big spender but do your bit.
EOF
)
MONEY_PAGE="[43] Financial Profile panel. ; [43] $ATTRIBUTES ; [48] Financial Profile $ATTRIBUTES panel ; \\
Financial profile read only text. ; Financial matters don't figure highly in the priority list of most Aquarians.*"

# Orca's words are its own: a period where it pauses (not held at the end of an utterance), "combo
# box", "read only text", "link". Where Orca 43 (Debian 12) and Orca 48 (Debian 13) word a thing
# differently, each one's words are tagged with its version: Orca 48 says "button" for "push button",
# a list's name and value in one utterance, a tab row by its current tab ("page tab"), and some panels
# by their name alone.
# Ada Lovelace, born on 1 February 1900 (the month list moved down by one): an Aquarius, saved to a file
# from the report. Then Back, and Grace Hopper, born on 1 December 1900 (the month list's last item): a
# Sagittarius; then Back, and the saved file opened again: the Aquarius once more. Each reading is heard
# by its own sign as its window opens, and not by the one before.
# Orca 48 takes a new window for the active one when the key that opened it is let go, before Qt's
# event for the window comes, and then says the window only as the context of the control that has the
# focus: by its name alone ("Financial astrology reading: Aquarius*"), or, for a tab, not at all (the
# reading opened from the file dialog). And as the menu closes for About, Qt gives the focus back to
# the result window before the about box takes it; Orca 48 follows that late focus and says the box a
# second time, so its words are not held there.
STEPS=$(cat <<'EOF'
-      | start          | Birth details frame. ; Personal Details panel. ; Name text. |
main   | "Ada Lovelace" |  |
main   | Tab            | [43] Birth month combo box. ; [43] January. ; [48] Birth month combo box January. | Birth Day combo box ; January combo box
main   | Down           | February |
main   | Tab            | [43] Birth day combo box. ; [43] 1. ; [48] Birth day combo box 1. | 1 combo box
main   | Tab            | [43] Birth year combo box. ; [43] 1900. ; [48] Birth year combo box 1900. | 1900 combo box
main   | Tab            | [43] Get my financial astrology reading push button. ; [48] Get my financial astrology reading button. |
main   | space          | [43] Financial astrology reading: Aquarius frame. ; [43] Sun Sign Profile page tab list. ; \
                          [48] Financial astrology reading: Aquarius* ; [48] Sun Sign Profile page tab. |
result | Tab            | Sun Sign Profile panel. ; Element read only text. ; Air. | Ai selected ; Famous Personalities Born Under this Sign ; Aquarius
result | Tab            | Ruling Planet read only text. ; Uranus and Saturn. | Uranus and Satur selected
result | Tab            | Lucky Number read only text. ; 1, 7. | 1,  selected
result | Tab            | Lucky Color read only text. ; Violet. | Viole selected
result | Tab            | Lucky Day read only text. ; Wednesday. | Wednesda selected
result | Tab            | Compatibility read only text. ; Taurus & Virgo. | Taurus & Virg selected
result | Tab            | BirthStone read only text. ; Amethyst. | Amethys selected
result | Tab            | Quality read only text. ; Fixed. | Fixe selected
result | Tab            | Famous Personalities Born Under this Sign read only text. ; Abraham Lincoln, Charles Darwin,* | Famous personalities
result | Tab            | Positive Traits read only text. ; You are magnetic in nature* |
result | Tab            | Negative Traits read only text. ; You do not make friends very easily* |
result | Tab            | [43] Print push button. ; [48] Print button. |
result | Tab            | [43] Exit push button. ; [48] Exit button. |
result | Tab            | [43] Back push button. ; [48] Back button. |
result | Tab            | Visit the discussion board link. | label
result | Tab            | [43] Offer panel. ; [48] Offer ; Co-brand offer link. | label
result | ctrl+Tab       | [43] Financial Profile page tab list. ; [48] Financial Profile page tab. |
result | Tab            | @MONEY_PAGE@ |
result | ctrl+Tab       | [43] Sun Sign Profile page tab list. ; [48] Sun Sign Profile page tab. |
result | ctrl+Next      | Financial Profile page tab. |
result | ctrl+Prior     | Sun Sign Profile page tab. |
result | ctrl+shift+Tab | Financial Profile page tab. |
result | Tab            | @MONEY_PAGE@ |
result | Tab            | [43] Print push button. ; [48] Print button. |
result | space          | Kestrav Financial Astrology v1.10 dialog. ; Report read only text. ; Name: Ada Lovelace. |
report | Tab            | [43] Save push button. ; [48] Save button. |
report | Tab            | [43] Print push button. ; [48] Print button. |
report | alt+s          |  |
save   | "@FILE@"       |  |
save   | Return         |  |
report | Escape         | [43] Financial astrology reading: Aquarius frame. ; [43] Print push button. ; \
                          [48] Financial astrology reading: Aquarius* ; [48] Print button. |
result | alt+h          | Online Help. |
result | a              | [43] Kestrav Financial Astrology v1.10 dialog Kestrav Financial Astrology finds your financial profile based on your sun sign.* ; \
                          [43] OK push button. ; [48] OK button. |
about  | Tab            | Click here to visit www.velmorasoftwares.example link. | label
about  | Tab            | Click here for more details link. | label
about  | Tab            | [43] OK push button. ; [48] OK button. |
about  | space          | [43] Financial astrology reading: Aquarius frame. ; [43] Print push button. ; \
                          [48] Financial astrology reading: Aquarius* ; [48] Print button. |
result | alt+b          | Birth details frame. ; Personal Details panel. ; Name text. |
main   | "Grace Hopper" |  |
main   | Tab            | [43] Birth month combo box. ; [43] January. ; [48] Birth month combo box January. |
main   | End            | December |
main   | alt+g          | [43] Financial astrology reading: Sagittarius frame. ; [43] Sun Sign Profile page tab list. ; \
                          [48] Financial astrology reading: Sagittarius* ; [48] Sun Sign Profile page tab. | Aquarius
result | alt+b          | Birth details frame. ; Personal Details panel. ; Name text. |
main   | alt+o          |  |
open   | "@FILE@"       |  |
open   | Return         | [43] Financial astrology reading: Aquarius frame. ; [43] Sun Sign Profile page tab list. ; \
                          [48] Sun Sign Profile page tab. | Sagittarius
result | alt+x          | Kestrav Financial Astrology v1.10 frame. ; Click Here To Visit www.velmorasoftwares.example Now check box not checked. |
exit   | Tab            | [43] Exit push button. ; [48] Exit button. |
exit   | Tab            | Your Name text. |
exit   | Tab            | Your Email Address text. |
exit   | Tab            | Friend's Name text. |
exit   | Tab            | Friend's Email Address text. |
exit   | Tab            | [43] Refer A Friend Now push button. ; [48] Refer A Friend Now button. |
exit   | Tab            | [43] Download Velmora Softwares panel. ; [48] Download Velmora Softwares ; Click Here To Visit Velmora Softwares link. | label
exit   | Tab            | Click Here To Visit www.velmorasoftwares.example Now check box not checked. |
exit   | Tab            | [43] Exit push button. ; [48] Exit button. |
exit   | space          |  |
EOF
)
