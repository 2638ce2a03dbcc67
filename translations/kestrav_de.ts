<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Attribute name</name>
    <message>
        <source>Financial Planning</source>
        <translation>Finanzplanung</translation>
    </message>
    <message>
        <source>No Worry</source>
        <translation>Sorglosigkeit</translation>
    </message>
    <message>
        <source>Pacts &amp;&amp; Contracts</source>
        <extracomment>&quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot; in the window; keep it doubled.</extracomment>
        <translation>Deals &amp;&amp; Verträge</translation>
    </message>
    <message>
        <source>Meticulous</source>
        <translation>Gründlichkeit</translation>
    </message>
    <message>
        <source>Prudent</source>
        <translation>Sparsamkeit</translation>
    </message>
    <message>
        <source>Generosity</source>
        <translation>Großzügigkeit</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Geldanlage</translation>
    </message>
    <message>
        <source>Money- minded</source>
        <translation>Geldbewusstsein</translation>
    </message>
    <message>
        <source>Trustworthy</source>
        <translation>Verlässlichkeit</translation>
    </message>
    <message>
        <source>Risks</source>
        <translation>Risiken</translation>
    </message>
    <message>
        <source>Hoard</source>
        <translation>Horten</translation>
    </message>
    <message>
        <source>Spendthrift</source>
        <translation>Ausgabefreude</translation>
    </message>
</context>
<context>
    <name>Attribute phrase</name>
    <message>
        <source>You are very poor at financial planning.</source>
        <translation>Finanzplanung ist überhaupt nicht deine Stärke.</translation>
    </message>
    <message>
        <source>You may not be an expert but you manage money well.</source>
        <translation>Du bist vielleicht kein Profi, aber du gehst gut mit Geld um.</translation>
    </message>
    <message>
        <source>You are very good at financial planning and money management.</source>
        <translation>Du kannst sehr gut planen und mit deinem Geld haushalten.</translation>
    </message>
    <message>
        <source>You worry a lot about money.</source>
        <translation>Du machst dir viele Sorgen ums Geld.</translation>
    </message>
    <message>
        <source>You do tend to think about your future at times.</source>
        <translation>Ab und zu denkst du durchaus an deine Zukunft.</translation>
    </message>
    <message>
        <source>You do not believe in saving for the rainy day.</source>
        <translation>Vom Sparen für schlechte Zeiten hältst du nichts.</translation>
    </message>
    <message>
        <source>You are very bad at making contracts with people.</source>
        <translation>Verträge mit anderen auszuhandeln, liegt dir gar nicht.</translation>
    </message>
    <message>
        <source>You may get your way in a few deals.</source>
        <translation>Bei manchen Geschäften setzt du dich durchaus durch.</translation>
    </message>
    <message>
        <source>You have a way with making deals work out to your advantage.</source>
        <translation>Du verstehst es, Geschäfte zu deinem Vorteil zu lenken.</translation>
    </message>
    <message>
        <source>You are as careless as possible where money is concerned.</source>
        <translation>In Geldsachen bist du so nachlässig, wie man nur sein kann.</translation>
    </message>
    <message>
        <source>You are thorough with money issues but could be better.</source>
        <translation>In Geldfragen bist du gründlich, aber da geht noch mehr.</translation>
    </message>
    <message>
        <source>You are very particular about details.</source>
        <translation>Du achtest sehr genau auf jedes Detail.</translation>
    </message>
    <message>
        <source>You are a big spender.</source>
        <translation>Du gibst gern und viel Geld aus.</translation>
    </message>
    <message>
        <source>You may spend depending on your moods.</source>
        <translation>Wie viel du ausgibst, hängt oft von deiner Laune ab.</translation>
    </message>
    <message>
        <source>You do not let go of money so easily.</source>
        <translation>Du trennst dich nicht so leicht von deinem Geld.</translation>
    </message>
    <message>
        <source>You do not believe in sharing a penny.</source>
        <translation>Du würdest nicht einen Cent mit anderen teilen.</translation>
    </message>
    <message>
        <source>You may not be very generous with money.</source>
        <translation>Mit Geld bist du wohl nicht besonders großzügig.</translation>
    </message>
    <message>
        <source>You are very generous and always have money for others.</source>
        <translation>Du bist sehr großzügig und hast immer Geld für andere übrig.</translation>
    </message>
    <message>
        <source>You think investments are a big bore.</source>
        <translation>Geldanlagen findest du furchtbar langweilig.</translation>
    </message>
    <message>
        <source>You believe in investing in a few ventures but a more established method is preferred.</source>
        <translation>Du steckst Geld durchaus in manche Vorhaben, bevorzugst aber bewährte Wege.</translation>
    </message>
    <message>
        <source>You have a keen sense in investing money.</source>
        <translation>Du hast ein feines Gespür für gute Geldanlagen.</translation>
    </message>
    <message>
        <source>Money makes no difference to your personality.</source>
        <translation>Geld verändert dich als Mensch nicht.</translation>
    </message>
    <message>
        <source>You may not be very money minded.</source>
        <translation>Geld steht für dich wohl nicht an erster Stelle.</translation>
    </message>
    <message>
        <source>Money matters a lot to you.</source>
        <translation>Geld ist dir sehr wichtig.</translation>
    </message>
    <message>
        <source>You cannot be trusted with money.</source>
        <translation>Geld sollte man dir besser nicht anvertrauen.</translation>
    </message>
    <message>
        <source>You may not always be careful with money.</source>
        <translation>Du gehst nicht immer sorgsam mit Geld um.</translation>
    </message>
    <message>
        <source>You are very careful with money.</source>
        <translation>Du gehst sehr sorgsam mit Geld um.</translation>
    </message>
    <message>
        <source>You will not take any risk where money is concerned.</source>
        <translation>Wenn es um Geld geht, gehst du keinerlei Risiko ein.</translation>
    </message>
    <message>
        <source>You are willing to take a few risks.</source>
        <translation>Du bist bereit, das eine oder andere Risiko einzugehen.</translation>
    </message>
    <message>
        <source>You believe in taking risks to increase your investments.</source>
        <translation>Du gehst bewusst Risiken ein, um dein Vermögen zu mehren.</translation>
    </message>
    <message>
        <source>You do not believe in saving a single penny.</source>
        <translation>Du denkst nicht daran, auch nur einen Cent zurückzulegen.</translation>
    </message>
    <message>
        <source>You may hoard for the future.</source>
        <translation>Vielleicht legst du etwas für die Zukunft beiseite.</translation>
    </message>
    <message>
        <source>You believe in hoarding and saving money.</source>
        <translation>Du hältst viel davon, Geld zu horten und zu sparen.</translation>
    </message>
    <message>
        <source>If possible, you will not spend a single penny.</source>
        <translation>Wenn es geht, gibst du keinen einzigen Cent aus.</translation>
    </message>
    <message>
        <source>You may not be a big spender but do your bit.</source>
        <translation>Du wirfst nicht mit Geld um dich, gönnst dir aber auch etwas.</translation>
    </message>
    <message>
        <source>You do not know the meaning of saving money and it is spent before it comes in.</source>
        <translation>Sparen ist für dich ein Fremdwort: Dein Geld ist weg, bevor es da ist.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Enjoy lively astrology talk on our online discussion board. Come and visit it soon at %1!</source>
        <extracomment>%1 is the maker&apos;s web host.</extracomment>
        <translation>Lebhafte Gespräche über Astrologie erwarten dich in unserem Online-Forum. Schau bald vorbei auf %1!</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Add your name, logo and web address, then give it to your visitors as a gift that brings them back. Click here for more information on co-branding.</source>
        <translation>Co-Branding für deine Website: Ergänze Namen, Logo und Webadresse und schenke das Programm deinen Besuchern, damit sie gern wiederkommen. Klick hier für mehr Infos.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by selling this money astrology program, fully branded for your website. Click here for more details.</source>
        <translation>Dein Geschäft von zu Hause: Starte dein eigenes Internet-Business und verkaufe dieses Finanzastrologie-Programm ganz unter deiner eigenen Marke. Klick hier für mehr Details.</translation>
    </message>
    <message>
        <source>Kestrav Financial Astrology finds your financial profile based on your sun sign. It can also serve as a guide to the general financial personality traits of your near and dear ones.</source>
        <translation>Kestrav Financial Astrology ermittelt dein finanzielles Profil anhand deines Sternzeichens. Es kann dir auch als Wegweiser zu den finanziellen Charakterzügen deiner Liebsten dienen.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by selling this money astrology program, fully branded for your website.</source>
        <extracomment>The offer above without its last sentence, followed in the about window by a link &quot;Click here for more details&quot;.</extracomment>
        <translation>Dein Geschäft von zu Hause: Starte dein eigenes Internet-Business und verkaufe dieses Finanzastrologie-Programm ganz unter deiner eigenen Marke.</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A check box that works as a link; %1 is the maker&apos;s web host.</extracomment>
        <translation>Klick hier und besuche jetzt %1</translation>
    </message>
    <message>
        <source>Programs like this one can only be made and kept up with your support. The best way to help is to visit our discussion board at %1 often and join in its talks and activities.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Programme wie dieses können nur mit deiner Unterstützung entstehen und weiterleben. Am besten hilfst du uns, wenn du unser Diskussionsforum auf %1 oft besuchst und bei Gesprächen und Aktionen mitmachst.</translation>
    </message>
    <message>
        <source>Please visit our discussion board at %1 regularly and support it by taking part. Without your regular visits we cannot keep supporting and maintaining our programs.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Bitte besuche regelmäßig unser Diskussionsforum auf %1 und unterstütze es, indem du mitmachst. Ohne deine regelmäßigen Besuche können wir unsere Programme nicht weiter betreuen und pflegen.</translation>
    </message>
    <message>
        <source>Our discussion board at %1 is a free online forum for everything about astrology and the occult. Visiting it regularly helps us develop and maintain this program.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Unser Diskussionsforum auf %1 ist ein kostenloser Online-Treffpunkt für alles rund um Astrologie und Okkultes. Mit regelmäßigen Besuchen hilfst du uns, dieses Programm weiterzuentwickeln und zu pflegen.</translation>
    </message>
    <message>
        <source>Our discussion board at %1 needs your help. By visiting it regularly and taking part you help us maintain our programs and create new ones.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Unser Diskussionsforum auf %1 braucht deine Hilfe. Wenn du es regelmäßig besuchst und mitmachst, hilfst du uns, unsere Programme zu pflegen und neue zu entwickeln.</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely like our other programs too. Velmora Softwares offers a whole family of free astrology, psychic, tarot, numerology and occult programs for your desktop. Every one of them is simple to use, fun to explore and truly informative, whether you want to learn more about yourself or about the people around you. Look up your daily stars, lay out a tarot spread, work out all your lucky numbers or find out what the cards say about your future. Please do try them out today, and if you like them, share them with your friends and family so that they can enjoy them as well.</source>
        <translation>Wenn dir dieses Programm gefallen hat, magst du bestimmt auch unsere anderen. Velmora Softwares bietet eine ganze Familie kostenloser Programme zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultem für deinen PC. Alle sind einfach zu bedienen, machen Spaß und sind aufschlussreich, ob du mehr über dich erfahren willst oder über die Menschen um dich herum. Lies dein Tageshoroskop, lege Tarotkarten, berechne deine Glückszahlen oder finde heraus, was die Karten über deine Zukunft sagen. Probier sie noch heute aus, und wenn sie dir gefallen, teile sie mit Freunden und Familie, damit auch sie Freude daran haben.</translation>
    </message>
</context>
<context>
    <name>Birth stone</name>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Leo &amp; Sagittarius</source>
        <translation>Löwe &amp; Schütze</translation>
    </message>
    <message>
        <source>Capricorn &amp; Virgo</source>
        <translation>Steinbock &amp; Jungfrau</translation>
    </message>
    <message>
        <source>Aquarius &amp; Libra</source>
        <translation>Wassermann &amp; Waage</translation>
    </message>
    <message>
        <source>Pisces &amp; Scorpio</source>
        <translation>Fische &amp; Skorpion</translation>
    </message>
    <message>
        <source>Aries &amp; Sagittarius</source>
        <translation>Widder &amp; Schütze</translation>
    </message>
    <message>
        <source>Capricorn &amp; Taurus</source>
        <translation>Steinbock &amp; Stier</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Wassermann und Zwillinge</translation>
    </message>
    <message>
        <source>Cancer &amp; Pisces</source>
        <translation>Krebs &amp; Fische</translation>
    </message>
    <message>
        <source>Aries &amp; Leo</source>
        <translation>Widder &amp; Löwe</translation>
    </message>
    <message>
        <source>Taurus &amp; Virgo</source>
        <translation>Stier &amp; Jungfrau</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
</context>
<context>
    <name>KestravApplication</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
<context>
    <name>Lucky colour</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Weinrot und Schwarz</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
</context>
<context>
    <name>Lucky day</name>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
</context>
<context>
    <name>Lucky number</name>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>8 &amp; 9</source>
        <translation>8 &amp; 9</translation>
    </message>
    <message>
        <source>3 &amp; 5</source>
        <translation>3 &amp; 5</translation>
    </message>
    <message>
        <source>6 &amp; 9</source>
        <translation>6 &amp; 9</translation>
    </message>
    <message>
        <source>2 &amp; 4</source>
        <translation>2 &amp; 4</translation>
    </message>
    <message>
        <source>5 &amp; 7</source>
        <translation>5 &amp; 7</translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <source>1, 7</source>
        <translation>1, 7</translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
</context>
<context>
    <name>Money paragraph</name>
    <message>
        <source>A typical Arian would rather seek out fame and adventure than sit quietly counting coins. Money, for you, is fuel for the next bold venture, and you tend to burn through it as fast as it arrives. Budgets feel like cages, so you rarely keep one, and the small print of a bank statement holds little interest for you. Yet when a deal is on the table your courage and quick tongue serve you well, and you often walk away with better terms than a timid bargainer would get. You love a gamble and will back a daring idea with your last savings. The lesson is simple: put a little aside before the impulse strikes, and let someone steadier look after the long run.</source>
        <translation>Ein typischer Widder sucht lieber Ruhm und Abenteuer, als still dazusitzen und Münzen zu zählen. Geld ist dein Treibstoff für das nächste kühne Vorhaben, und du verbrauchst es meist so schnell, wie es hereinkommt. Budgets fühlen sich für dich wie Käfige an, deshalb führst du selten eines, und das Kleingedruckte auf dem Kontoauszug interessiert dich kaum. Doch wenn ein Geschäft auf dem Tisch liegt, kommen dir dein Mut und deine schnelle Zunge sehr zugute, und oft holst du bessere Bedingungen heraus, als es mit Zaghaftigkeit je gelänge. Du liebst das Spiel mit dem Risiko und setzt für eine gewagte Idee auch deine letzten Ersparnisse ein. Die Lehre daraus ist einfach: Leg etwas beiseite, bevor der nächste Impuls kommt, und überlass die langfristige Planung jemandem, der beständiger ist als du.</translation>
    </message>
    <message>
        <source>The Taurus is possibly the best zodiac sign when it comes to building lasting wealth. You plan carefully, you save steadily and you like to see your money grow slowly in safe places such as property, land and sound investments. Comfort and security matter a great deal to you, and you will work patiently for years to have both. You are a sharp negotiator who rarely signs a contract that does not favour you. Risky schemes leave you cold, and you do worry about money more than you admit, which only makes you hold it tighter. Others may call you stingy, but you simply refuse to waste your earnings. Friends trust you with money because you never lose track of a penny.</source>
        <translation>Der Stier ist wohl das beste Sternzeichen, wenn es darum geht, dauerhaften Wohlstand aufzubauen. Du planst sorgfältig, sparst beständig und siehst dein Geld gern an sicheren Orten langsam wachsen, etwa in Immobilien, Grundstücken und soliden Geldanlagen. Komfort und Sicherheit bedeuten dir sehr viel, und für beides arbeitest du geduldig über Jahre hinweg. Du verhandelst scharfsinnig und unterschreibst kaum einen Vertrag, der dich nicht begünstigt. Riskante Pläne lassen dich kalt, und du sorgst dich mehr ums Geld, als du zugibst, weshalb du es nur umso fester hältst. Andere nennen dich vielleicht geizig, aber du weigerst dich einfach, dein hart verdientes Geld zu verschwenden. Freunde vertrauen dir ihr Geld an, weil du nie auch nur einen Cent aus den Augen verlierst.</translation>
    </message>
    <message>
        <source>Gemini people and money are related to one another in a lively but rather careless way. You love variety, and your money tends to follow your changing interests, flowing out to new gadgets, books, journeys and the latest clever idea that has caught your eye. Planning ahead bores you, and a strict budget rarely survives more than a week in your hands. You do not lie awake worrying about the future, because you trust your quick mind to find a way when money runs short, and it often does. You are a gifted talker, so contracts and bargains tend to go your way. You are generous with friends and will happily pick up the bill for everyone at the table. Money in itself means little to you; it is simply a means to enjoy life and to stay free. The trouble is that you take chances without counting the cost, and savings vanish as quickly as they appear. A trusted partner who keeps the accounts would save you from many sudden shortfalls.</source>
        <translation>Zwillinge und Geld verbindet eine lebhafte, aber ziemlich sorglose Beziehung. Du liebst Abwechslung, und dein Geld folgt meist deinen wechselnden Interessen: Es fließt in neue Geräte, Bücher, Reisen und die neueste pfiffige Idee, die dir ins Auge gefallen ist. Vorausplanen langweilt dich, und ein strenges Budget übersteht in deinen Händen selten mehr als eine Woche. Du liegst nachts nicht wach und sorgst dich um die Zukunft, denn du vertraust darauf, dass dein flinker Verstand einen Ausweg findet, wenn das Geld knapp wird, und das wird es oft. Du bist ein begnadetes Redetalent, daher laufen Verträge und Verhandlungen meist zu deinen Gunsten. Zu Freunden bist du großzügig und übernimmst fröhlich die Rechnung für den ganzen Tisch. Geld an sich bedeutet dir wenig; es ist einfach ein Mittel, das Leben zu genießen und frei zu bleiben. Das Problem ist, dass du Risiken eingehst, ohne die Kosten zu bedenken, und Ersparnisse so schnell verschwinden, wie sie entstehen. Ein vertrauenswürdiger Mensch an deiner Seite, der die Finanzen im Blick behält, würde dir viele plötzliche Engpässe ersparen.</translation>
    </message>
    <message>
        <source>Financial security is of utmost importance for Cancerians. You see money as a shelter for yourself and for the people you love, and you build that shelter one careful brick at a time. You plan ahead, you keep a close eye on every bill and you like to know exactly where each penny has gone. Spending on a whim makes you uneasy, and you would rather tuck money away for the future than enjoy it today. You tend to worry about money even when there is plenty in the bank, which keeps you from taking needless risks. In business you are a quiet but tough negotiator. You invest wisely in property and other safe holdings, and your savings usually grow steadily over the long years of your life.</source>
        <translation>Finanzielle Sicherheit ist für Krebse von größter Bedeutung. Du siehst Geld als ein Zuhause, das dich und die Menschen, die du liebst, beschützt, und du baust dieses Zuhause mit Bedacht Stein für Stein. Du planst voraus, behältst jede Rechnung fest im Auge und willst genau wissen, wohin jeder Cent geflossen ist. Spontane Ausgaben beunruhigen dich, und du legst Geld lieber für die Zukunft zurück, als es heute zu genießen. Du sorgst dich oft ums Geld, selbst wenn reichlich auf dem Konto ist, und das bewahrt dich vor unnötigen Risiken. Bei Geschäften verhandelst du leise, aber hart. Du legst dein Geld klug in Immobilien und anderen sicheren Werten an, und deine Ersparnisse wachsen über die langen Jahre deines Lebens meist stetig.</translation>
    </message>
    <message>
        <source>Leos are generally surrounded by the golden glow of generosity and good living. You love to share your good fortune, to treat your friends and to be seen with the finer things, and money matters a good deal to you because it buys you the life of a king. Planning and patience, however, are not your strong points. Your money is often spent before it has even arrived, and you are a big spender when your pride is at stake. You can hold your own in a deal, you are willing to take a few risks and you may even put something by for the future, but investments strike you as dull. A good adviser who watches the details will keep your kingdom in gold and stop the treasury from running dry.</source>
        <translation>Löwen umgibt meist der goldene Glanz von Großzügigkeit und gutem Leben. Du teilst dein Glück mit Vergnügen, lädst deine Freunde ein und zeigst dich gern mit den schönen Dingen des Lebens, und Geld ist dir ziemlich wichtig, weil es dir ein königliches Leben ermöglicht. Planung und Geduld gehören allerdings nicht zu deinen Stärken. Dein Geld ist oft schon ausgegeben, bevor es überhaupt da ist, und wenn dein Stolz auf dem Spiel steht, gibst du es mit vollen Händen aus. Bei Geschäften kannst du dich behaupten, du bist bereit, das eine oder andere Risiko einzugehen, und vielleicht legst du sogar etwas für die Zukunft zurück, aber Geldanlagen findest du langweilig. Eine gute Beratung, die die Details im Blick behält, hält dein Königreich in Gold und sorgt dafür, dass die Schatzkammer nicht leer wird.</translation>
    </message>
    <message>
        <source>Virgos are traditionally equipped with a lot of common sense, and nowhere does it show more than in the way you handle money. You are a born planner who keeps neat accounts, checks every receipt and notices at once when a figure does not add up. Waste offends you deeply, so you rarely spend on impulse and you do not let go of money easily. You would much rather save than splash out, and you like to see your savings grow in steady, well-researched investments. Risky ventures hold little appeal for you, and you tend to worry about money even when you have put plenty aside. You can strike a fair bargain and you are entirely trustworthy where other people&apos;s money is concerned. Some may find you tight-fisted, but your careful habits bring you lasting security. Try now and again to enjoy what you have earned, because it is well deserved.</source>
        <translation>Jungfrauen sind von Haus aus mit viel gesundem Menschenverstand ausgestattet, und nirgends zeigt sich das deutlicher als in deinem Umgang mit Geld. Das Planen liegt dir im Blut: Du führst ordentlich Buch, prüfst jeden Beleg und merkst sofort, wenn eine Zahl nicht stimmt. Verschwendung ist dir zutiefst zuwider, daher gibst du selten spontan Geld aus und trennst dich nicht leicht davon. Du sparst viel lieber, als es auf den Kopf zu hauen, und siehst deine Ersparnisse gern in soliden, gut recherchierten Geldanlagen wachsen. Riskante Vorhaben reizen dich kaum, und du sorgst dich oft ums Geld, selbst wenn du reichlich zurückgelegt hast. Du kannst ein faires Geschäft aushandeln, und wenn es um das Geld anderer geht, bist du absolut vertrauenswürdig. Manche halten dich vielleicht für knauserig, aber deine sorgfältigen Gewohnheiten bringen dir dauerhafte Sicherheit. Versuch ab und zu, zu genießen, was du dir erarbeitet hast, denn du hast es dir redlich verdient.</translation>
    </message>
    <message>
        <source>Librans love peace and harmony and strive to keep both in every part of life, money included. You adore beautiful things and fine surroundings, and you spend freely to enjoy them, often before your wages reach the bank. You are generous to a fault and cannot bear to see a friend go without. Accounts and fussy details bore you, so receipts pile up and bills are sometimes forgotten. Haggling feels like a quarrel to you, and you would rather accept a poor deal than upset anybody, so contracts seldom work out in your favour. You manage reasonably well, take the odd little risk and try hard to put something by, but saving remains a struggle for you, and your balance rarely stays healthy.</source>
        <translation>Waagen lieben Frieden und Harmonie und streben in allen Lebensbereichen danach, auch beim Geld. Du liebst schöne Dinge und eine edle Umgebung und gibst bereitwillig Geld aus, um sie zu genießen, oft noch bevor dein Lohn auf dem Konto ist. Du bist großzügig bis zum Übermaß und kannst es nicht ertragen, wenn jemand aus deinem Freundeskreis leer ausgeht. Abrechnungen und lästige Details langweilen dich, daher stapeln sich die Belege, und Rechnungen geraten manchmal in Vergessenheit. Feilschen fühlt sich für dich wie Streit an, und du nimmst lieber ein schlechtes Geschäft in Kauf, als jemanden zu verärgern, darum gehen Verträge selten zu deinen Gunsten aus. Du kommst einigermaßen zurecht, gehst ab und zu ein kleines Risiko ein und bemühst dich sehr, etwas zurückzulegen, aber Sparen bleibt für dich ein Kampf, und dein Kontostand ist selten lange gesund.</translation>
    </message>
    <message>
        <source>The most noticeable thing about the Scorpio is the intensity and control with which you handle every matter, and money is no exception. You keep your finances private and your plans to yourself, and you rarely let anyone see how much you really have. You are a formidable negotiator who reads people well, so deals and contracts usually end in your favour. You do not let go of money easily, you like to hoard for the future and you invest with a keen eye for hidden value. You worry about money more than you show and you guard your savings closely. You are willing to take a calculated risk when the odds look good, but never a careless or foolish one. Sharing does not come naturally to you, though you spend when you must. A little more trust in others would make you even stronger with money.</source>
        <translation>Am auffälligsten am Skorpion sind die Intensität und die Kontrolle, mit denen du jede Angelegenheit angehst, und Geld bildet da keine Ausnahme. Deine Finanzen sind Privatsache, deine Pläne behältst du für dich, und selten lässt du jemanden sehen, wie viel du wirklich hast. Du verhandelst mit beeindruckender Härte und durchschaust Menschen gut, daher enden Geschäfte und Verträge meist zu deinen Gunsten. Du trennst dich nicht leicht von Geld, hortest gern für die Zukunft und investierst mit scharfem Blick für verborgene Werte. Du sorgst dich mehr ums Geld, als du zeigst, und hütest deine Ersparnisse sorgfältig. Du gehst ein kalkuliertes Risiko ein, wenn die Chancen gut stehen, aber nie ein leichtsinniges oder törichtes. Teilen fällt dir nicht leicht, doch wenn es sein muss, gibst du Geld aus. Etwas mehr Vertrauen in andere würde dich im Umgang mit Geld noch stärker machen.</translation>
    </message>
    <message>
        <source>Sagittarians simply love to spend and splurge, and money rarely stays long in your pocket. It is usually spent before it comes in, on travel, adventure, good company and whatever new horizon happens to catch your eye. You are generous, cheerful and optimistic, and you firmly believe that more money will always turn up tomorrow, so you never save for the rainy day. Budgets and careful accounts bore you, and details slip through your fingers with ease. You love a gamble and will take big risks on a hunch, sometimes with splendid results and sometimes with empty pockets. You may invest in a few ventures, but a steady plan would serve you far better than luck, however lucky you feel.</source>
        <translation>Schützen lieben es einfach, Geld auszugeben und zu prassen, und es bleibt selten lange in deiner Tasche. Meist ist es ausgegeben, bevor es hereinkommt: für Reisen, Abenteuer, gute Gesellschaft und jeden neuen Horizont, der dir gerade ins Auge fällt. Du bist großzügig, fröhlich und optimistisch und glaubst fest daran, dass morgen immer neues Geld kommt, deshalb sparst du nie für schlechte Zeiten. Budgets und sorgfältige Abrechnungen langweilen dich, und Details rinnen dir mühelos durch die Finger. Du liebst das Glücksspiel und gehst auf ein Bauchgefühl hin große Risiken ein, manchmal mit glänzendem Ergebnis und manchmal mit leeren Taschen. Vielleicht steckst du Geld in ein paar Vorhaben, aber ein solider Plan würde dir weit mehr nützen als das Glück, so sehr du dich auch als Glückskind fühlst.</translation>
    </message>
    <message>
        <source>The Capricorn is an extremely efficient fund manager who plans every move with care. You set long-term goals, draw up budgets and stick to them with iron discipline. You do not let go of money easily, and you believe firmly in saving and hoarding for the future. Each penny is counted and put to work in safe, well-chosen investments. Money matters a great deal to you, as the measure of your hard work and the key to lasting security. You avoid needless risks and you worry about the future, which keeps you cautious. You are a tough negotiator, and people trust you with their money because you never waste any of it.</source>
        <translation>Der Steinbock ist ein äußerst effizienter Vermögensverwalter, der jeden Schritt sorgfältig plant. Du setzt dir langfristige Ziele, stellst Budgets auf und hältst dich mit eiserner Disziplin daran. Du trennst dich nicht leicht von Geld und glaubst fest daran, für die Zukunft zu sparen und Rücklagen zu bilden. Jeder Cent wird gezählt und arbeitet für dich in sicheren, gut gewählten Geldanlagen. Geld bedeutet dir sehr viel, als Maßstab deiner harten Arbeit und als Schlüssel zu dauerhafter Sicherheit. Du meidest unnötige Risiken und machst dir Sorgen um die Zukunft, was dich vorsichtig bleiben lässt. Du verhandelst hart, und die Leute vertrauen dir ihr Geld an, weil du nichts davon verschwendest.</translation>
    </message>
    <message>
        <source>Financial matters don&apos;t figure highly in the priority list of most Aquarians. You care far more about ideas, friends and causes than about the balance in your account. You are generous and give freely to anyone who needs help. Yet you have a keen sense for investing and a readiness to back bold, original ventures, and some of them pay off handsomely. Day-to-day details bore you, and contracts are rarely your strong point, so seek advice. You manage your money reasonably well, spend and save in fair measure and only worry now and then. A simple plan would let your brilliant ideas earn you even more.</source>
        <translation>Finanzielle Dinge stehen auf der Prioritätenliste der meisten Wassermänner nicht weit oben. Ideen, Freunde und gute Zwecke liegen dir viel mehr am Herzen als dein Kontostand. Du bist großzügig und gibst jedem bereitwillig, der Hilfe braucht. Und doch hast du ein feines Gespür für Geldanlagen und die Bereitschaft, kühne, originelle Vorhaben zu unterstützen, und manche davon zahlen sich prächtig aus. Alltägliche Details langweilen dich, und Verträge sind selten deine Stärke, also hol dir Rat. Du verwaltest dein Geld recht gut, gibst aus und sparst in gesundem Maß und machst dir nur ab und zu Sorgen. Mit einem einfachen Plan würden dir deine brillanten Ideen noch mehr einbringen.</translation>
    </message>
    <message>
        <source>Pisceans boast of a spirit that is always ready to give, and money passes through your hands like water. You are kind, generous and sensitive, and you cannot refuse anyone who comes to you with a sad story, so much of what you earn ends up helping others. Money in itself means very little to you, and you would rather follow a dream than chase a pay rise. Planning is not your strength: budgets are forgotten, bills are paid late and receipts disappear without a trace. You do not worry much about the future, trusting that things will somehow work out, and you spend freely on whatever touches your heart, often before the money has come in. Contracts and hard bargaining make you uneasy, and people may take advantage of your trusting nature. You are willing to take a few risks and may invest now and then on a hunch. A practical partner who handles the accounts would keep you afloat and let your generous spirit shine freely.</source>
        <translation>Fische zeichnet ein Wesen aus, das immer zum Geben bereit ist, und Geld rinnt dir durch die Finger wie Wasser. Du bist gütig, großzügig und feinfühlig, und du kannst niemanden abweisen, der mit einer traurigen Geschichte zu dir kommt, deshalb fließt ein großer Teil deines Verdienstes in die Hilfe für andere. Geld an sich bedeutet dir sehr wenig, und du folgst lieber einem Traum, als einer Gehaltserhöhung nachzujagen. Planen ist nicht deine Stärke: Budgets werden vergessen, Rechnungen zu spät bezahlt, und Belege verschwinden spurlos. Du machst dir wenig Sorgen um die Zukunft, weil du darauf vertraust, dass sich alles irgendwie fügt, und du gibst bereitwillig für alles aus, was dein Herz berührt, oft bevor das Geld überhaupt da ist. Verträge und hartes Verhandeln sind dir unangenehm, und manche nutzen deine vertrauensvolle Art womöglich aus. Du bist bereit, das eine oder andere Risiko einzugehen, und legst ab und zu aus einem Gefühl heraus Geld an. Ein praktisch denkender Mensch an deiner Seite, der sich um die Finanzen kümmert, würde dich über Wasser halten und deinem großzügigen Wesen freien Lauf lassen.</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>Negative traits</name>
    <message>
        <source>You may be arrogant and domineering. You have little patience with people who move more slowly than you, and you can be quick to lose your temper when things do not go your way.  You often act first and think later, which can lead you into trouble that a moment of thought would prevent. You like to win, and you find it hard to accept defeat gracefully. You may start many projects with excitement and then lose all interest halfway through. Your wish to be in charge can make you bossy, and you do not always listen to advice, even when it is sound. You can be selfish when your own plans are at stake.</source>
        <translation>Du kannst arrogant und dominant sein. Mit Menschen, die langsamer sind als du, hast du wenig Geduld, und du verlierst schnell die Beherrschung, wenn etwas nicht nach deinem Kopf geht. Oft handelst du zuerst und denkst erst danach, was dich in Schwierigkeiten bringen kann, die ein Moment des Nachdenkens verhindert hätte. Du willst gewinnen und kannst Niederlagen nur schwer mit Anstand hinnehmen. Vielleicht beginnst du viele Projekte voller Begeisterung und verlierst dann auf halbem Weg jedes Interesse. Dein Wunsch, das Sagen zu haben, kann dich herrisch machen, und du hörst nicht immer auf Rat, selbst wenn er gut ist. Wenn es um deine eigenen Pläne geht, kannst du selbstsüchtig sein.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. You are slow to accept change and you may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may creep in when you feel insecure. Your love of comfort can turn into self-indulgence, and you may resist any effort that disturbs your settled routine. Once angered, you are slow to forgive.</source>
        <translation>Du bist sehr stur und unbeweglich. Veränderungen nimmst du nur langsam an, und an alten Gewohnheiten hältst du womöglich noch fest, lange nachdem sie dir nicht mehr nützen. Du kannst besitzergreifend gegenüber den Menschen und Dingen sein, die du liebst, und wenn du dich unsicher fühlst, schleicht sich leicht Eifersucht ein. Deine Liebe zur Bequemlichkeit kann in Maßlosigkeit umschlagen, und du sträubst dich vielleicht gegen alles, was deinen gewohnten Alltag stört. Bist du einmal verärgert, verzeihst du nur langsam.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. Your restless mind jumps from one interest to the next, and you may leave a trail of unfinished tasks behind you. You get bored very easily and you find routine work hard to bear. You can be superficial, knowing a little about many things but not very much about any of them. At times you are nervous and tense, and you may find it difficult to relax. Your changing moods can confuse the people around you, who never know which side of you they will meet. You may also bend the truth.</source>
        <translation>Deine Leistungen schwanken stark. Dein rastloser Geist springt von einem Interesse zum nächsten, und womöglich hinterlässt du eine Spur unerledigter Aufgaben. Du langweilst dich sehr schnell, und Routinearbeit fällt dir schwer. Du kannst oberflächlich sein: Du weißt ein wenig über vieles, aber über nichts davon sehr viel. Manchmal bist du nervös und angespannt, und es fällt dir schwer, abzuschalten. Deine wechselnden Launen können die Menschen um dich herum verwirren, denn sie wissen nie, welche Seite von dir sie gerade erleben. Vielleicht biegst du dir auch die Wahrheit zurecht.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings are easily hurt, and you may retreat into your shell for days when someone has upset you. You can hold on to grudges and old wounds long after others have forgotten them. Your need for security can make you clingy and possessive in your relationships. You worry a great deal, often about things that never happen. At times you can be manipulative, using your emotions to get your own way. You are cautious by nature and may miss good chances because you fear change. You may also live too much in the past.</source>
        <translation>Du bist sehr launisch und kannst schlecht mit Kritik umgehen. Deine Gefühle sind schnell verletzt, und wenn dich jemand gekränkt hat, ziehst du dich womöglich tagelang in deinen Panzer zurück. Du kannst an Groll und alten Wunden festhalten, lange nachdem andere sie vergessen haben. Dein Bedürfnis nach Sicherheit kann dich in Beziehungen anhänglich und besitzergreifend machen. Du machst dir viele Sorgen, oft über Dinge, die nie geschehen. Manchmal kannst du manipulativ sein und deine Gefühle einsetzen, um deinen Willen zu bekommen. Du bist von Natur aus vorsichtig und verpasst vielleicht gute Gelegenheiten, weil du Veränderungen fürchtest. Vielleicht lebst du auch zu sehr in der Vergangenheit.</translation>
    </message>
    <message>
        <source>You have a violent temper. You may be proud to the point of arrogance, and you find it hard to admit that you are wrong. You need constant attention and praise, and you may sulk when the spotlight moves to someone else. You can be bossy and domineering, expecting others to follow your lead without question. Your love of luxury can lead you to spend much more than you can afford. You may be vain about your looks and your status, and you are easily flattered by people who do not have your best interests at heart. You can be dismissive of other views. When your pride is wounded, you may hold on to the hurt for a long time before you forgive.</source>
        <translation>Du hast ein aufbrausendes Temperament. Dein Stolz grenzt womöglich an Arroganz, und es fällt dir schwer zuzugeben, dass du im Unrecht bist. Du brauchst ständig Aufmerksamkeit und Lob, und du schmollst vielleicht, wenn das Rampenlicht auf jemand anderen fällt. Du kannst herrisch und dominant sein und erwarten, dass andere dir ohne Widerrede folgen. Deine Liebe zum Luxus kann dich dazu bringen, viel mehr auszugeben, als du dir leisten kannst. Vielleicht bist du eitel, was dein Aussehen und dein Ansehen angeht, und Menschen, die es nicht gut mit dir meinen, wickeln dich leicht mit Schmeicheleien ein. Andere Ansichten tust du manchmal einfach ab. Wenn dein Stolz verletzt ist, hältst du womöglich lange an der Kränkung fest, bevor du verzeihst.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy about small details that others hardly notice. You can be overly critical, both of yourself and of the people around you. You worry too much about your health and may become anxious over problems that do not really exist. Your high standards can make you hard to please and slow to relax.</source>
        <translation>Dein Hang zur Ordnung kann dich pingelig machen, was kleine Details angeht, die andere kaum bemerken. Du kannst allzu kritisch sein, mit dir selbst wie mit den Menschen um dich herum. Du sorgst dich zu sehr um deine Gesundheit und gerätst womöglich wegen Problemen in Angst, die es gar nicht gibt. Wegen deiner hohen Ansprüche ist es schwer, es dir recht zu machen, und du kannst nur schlecht abschalten.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh each option so carefully that you may never reach a conclusion. You hate conflict and may agree with others simply to keep the peace. You can be indecisive, easily influenced and far too eager to please. At times you are vain or superficial, and you may rely too much on the approval of others to feel worthy.</source>
        <translation>Eigene Entscheidungen zu treffen, fällt dir sehr schwer. Du wägst jede Möglichkeit so sorgfältig ab, dass du womöglich nie zu einem Schluss kommst. Du hasst Konflikte und stimmst anderen vielleicht nur zu, um den Frieden zu wahren. Du kannst wankelmütig und leicht beeinflussbar sein und willst es allen viel zu sehr recht machen. Manchmal bist du eitel oder oberflächlich, und womöglich brauchst du zu sehr die Anerkennung anderer, um dich wertvoll zu fühlen.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it hard to trust others fully. You are secretive and may keep your true feelings hidden even from those closest to you. When you feel wronged, you may become vengeful and hold a grudge for years. Your intensity can be overwhelming, and you may try to control situations and people. You can be stubborn and suspicious, reading hidden motives into innocent actions. Your mood can turn dark and brooding without warning.</source>
        <translation>Mit deiner Unverblümtheit kannst du viele Menschen verletzen. Du kannst eifersüchtig und besitzergreifend sein, und es fällt dir schwer, anderen ganz zu vertrauen. Du bist verschlossen und verbirgst deine wahren Gefühle womöglich sogar vor denen, die dir am nächsten stehen. Wenn du dich ungerecht behandelt fühlst, wirst du vielleicht rachsüchtig und trägst jahrelang einen Groll mit dir herum. Deine Intensität kann überwältigend sein, und du versuchst womöglich, Situationen und Menschen zu kontrollieren. Du kannst stur und misstrauisch sein und hinter harmlosen Handlungen verborgene Absichten vermuten. Deine Stimmung kann ohne Vorwarnung finster und grüblerisch werden.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good, and your tactless remarks can hurt people without you meaning to. You are restless and may find it hard to commit to a person, a job or a place. You can be careless and impatient with small details, and you often promise more than you can deliver. Your love of freedom may make you unreliable, and you may spend your money too freely.</source>
        <translation>Du sagst womöglich öfter geradeheraus deine Meinung, als es dir guttut, und deine taktlosen Bemerkungen können Menschen verletzen, ohne dass du es willst. Du bist rastlos, und es fällt dir vielleicht schwer, dich auf einen Menschen, eine Arbeit oder einen Ort festzulegen. Bei kleinen Details kannst du nachlässig und ungeduldig sein, und oft versprichst du mehr, als du halten kannst. Deine Freiheitsliebe kann dich unzuverlässig machen, und vielleicht gibst du dein Geld zu freigiebig aus.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not easily persuaded to try something new. You can be pessimistic, expecting the worst and overlooking the bright side of life. You may be so intent on your ambitions that you neglect your family, your friends and your own health. You can be cold and reserved, and people find it hard to get close to you. At times you care too much about status and image. You can be stubborn and unforgiving of mistakes, both your own and other people&apos;s. You may also be mean with money and reluctant to enjoy what you have earned.</source>
        <translation>Du bist von Natur aus sehr starr und lässt dich nicht leicht zu etwas Neuem überreden. Du kannst pessimistisch sein, das Schlimmste erwarten und die Sonnenseite des Lebens übersehen. Vielleicht verfolgst du deine Ziele so verbissen, dass du deine Familie, deine Freunde und deine eigene Gesundheit vernachlässigst. Du kannst kühl und zurückhaltend sein, und es fällt Menschen schwer, dir nahezukommen. Manchmal sind dir Status und Ansehen zu wichtig. Du kannst stur sein und Fehler nicht verzeihen, weder deine eigenen noch die anderer. Vielleicht bist du auch knauserig und gönnst dir kaum, was du dir erarbeitet hast.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep a certain distance from everyone. You can seem cool and detached, and people may find it hard to read your feelings. You are stubborn in your opinions and may refuse to listen once you have made up your mind. You can be unpredictable and rebellious, doing the opposite of what is expected just to make a point. Your love of independence may make you avoid commitment in close personal relationships. You may care more about humanity as a whole than about the individuals closest to you. You can also be eccentric for its own sake, and you dislike being told what to do.</source>
        <translation>Trotz deiner freundlichen Art findest du nicht so leicht Freunde, weil du zu allen eine gewisse Distanz wahrst. Du kannst kühl und unnahbar wirken, und es fällt anderen vielleicht schwer, deine Gefühle zu deuten. Du beharrst auf deinen Ansichten und hörst womöglich nicht mehr zu, wenn du dir einmal eine Meinung gebildet hast. Du kannst unberechenbar und rebellisch sein und genau das Gegenteil dessen tun, was man erwartet, nur um etwas zu beweisen. Deine Liebe zur Unabhängigkeit kann dazu führen, dass du dich in engen Beziehungen nicht binden willst. Womöglich liegt dir die Menschheit als Ganzes mehr am Herzen als die Menschen, die dir am nächsten stehen. Du kannst auch exzentrisch sein, einfach um der Exzentrik willen, und du magst es nicht, wenn man dir sagt, was du tun sollst.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you can become absorbed in your own problems. You are easily influenced and may be led astray by stronger personalities. You tend to escape into daydreams rather than face unpleasant facts. You can be indecisive and disorganized, and you may lack the energy to turn your dreams into reality. At times you are too trusting and easily taken advantage of.</source>
        <translation>Du möchtest, dass andere mit deinen persönlichen Sorgen mitfühlen, und du kannst ganz in deinen eigenen Problemen aufgehen. Du bist leicht beeinflussbar und lässt dich womöglich von stärkeren Persönlichkeiten auf Abwege führen. Du flüchtest dich lieber in Tagträume, als dich unangenehmen Tatsachen zu stellen. Du kannst unentschlossen und unorganisiert sein, und vielleicht fehlt dir die Energie, deine Träume in die Tat umzusetzen. Manchmal bist du zu vertrauensselig und wirst leicht ausgenutzt.</translation>
    </message>
</context>
<context>
    <name>Positive traits</name>
    <message>
        <source>You may be pioneers in your fields and you rarely wait for anyone else to show you the way. You have boundless energy and a courage that carries you into situations others would avoid.  When a new idea sparks your imagination, you throw yourself into it with enthusiasm and you are often the first to try it. You are direct and honest, and people always know where they stand with you. Your competitive spirit drives you to do your best, and you enjoy a challenge far more than a routine. You are generous with your time and quick to defend the people you care about. Setbacks rarely keep you down for long, because you pick yourself up and start again. Your optimism is infectious, and others find it easy to follow your lead.</source>
        <translation>Auf deinem Gebiet gehst du gern voran und wartest selten darauf, dass dir jemand den Weg zeigt. Du hast grenzenlose Energie und einen Mut, der dich in Situationen führt, die andere lieber meiden. Wenn eine neue Idee deine Fantasie entzündet, stürzt du dich mit Begeisterung hinein und bist oft schneller dabei als alle anderen. Du bist direkt und ehrlich, und bei dir wissen die Leute immer, woran sie sind. Dein Ehrgeiz spornt dich zu Höchstleistungen an, und eine Herausforderung reizt dich weit mehr als jede Routine. Du schenkst anderen großzügig deine Zeit und stellst dich sofort vor die Menschen, die dir wichtig sind. Rückschläge werfen dich selten lange aus der Bahn, denn du rappelst dich auf und fängst von vorn an. Dein Optimismus ist ansteckend, und andere folgen dir gern.</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. You work steadily toward your goals and you rarely give up once you have made up your mind. You are practical and reliable, and friends and colleagues know that they can depend on you when it matters.  You have a deep love of beauty and comfort, and you enjoy good food, fine music and pleasant surroundings. You are loyal to the people you love and you stand by them through good times and bad. Your calm manner puts others at ease. You are careful with money and you like to build a secure foundation for yourself and your family. You have a strong artistic sense, and many of you show a talent for gardening, cooking or the arts. Once you commit to a task, you see it through to the end with quiet determination.</source>
        <translation>Du bist geduldig und ausdauernd. Du arbeitest beständig auf deine Ziele hin und gibst selten auf, wenn du dich einmal entschieden hast. Du bist praktisch veranlagt und zuverlässig, und Freunde wie Kollegen wissen, dass sie sich auf dich verlassen können, wenn es darauf ankommt. Du liebst Schönheit und Behaglichkeit und genießt gutes Essen, schöne Musik und eine angenehme Umgebung. Den Menschen, die du liebst, bist du treu, und du hältst in guten wie in schlechten Zeiten zu ihnen. In deiner ruhigen Gegenwart fühlen sich andere wohl. Du gehst sorgsam mit Geld um und möchtest dir und deiner Familie ein sicheres Fundament schaffen. Du hast einen ausgeprägten Kunstsinn, und viele deines Zeichens haben ein Händchen fürs Gärtnern, fürs Kochen oder für die schönen Künste. Hast du dich einmal einer Aufgabe verschrieben, bringst du sie mit stiller Entschlossenheit zu Ende.</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a quick, curious mind that is always looking for something new to learn. You are witty and talkative, and you can hold a lively conversation with almost anyone on almost any subject. You pick up new skills with ease and you enjoy juggling several interests at the same time.  Your youthful spirit keeps you young at heart, whatever your age. You are clever with words and many of you make fine writers or speakers. You are sociable and friendly, and you make friends easily wherever you go. You adapt quickly to new places and new people, and you rarely feel out of your depth. Your humor lifts the mood of any gathering, and you are fun to be around. You love variety, travel and the exchange of ideas.</source>
        <translation>Du bist sehr anpassungsfähig und hast einen wachen, neugierigen Geist, der immer nach etwas Neuem zum Lernen sucht. Du bist witzig und gesprächig und kannst dich mit fast jedem über fast alles angeregt unterhalten. Neue Fähigkeiten eignest du dir mühelos an, und du jonglierst gern mit mehreren Interessen zugleich. Dein jugendlicher Schwung hält dich im Herzen jung, ganz gleich, wie alt du bist. Du gehst geschickt mit Worten um, und nicht wenige deines Zeichens haben großes Talent zum Schreiben oder Reden. Du bist gesellig und freundlich und findest überall schnell Anschluss. An neue Orte und neue Menschen gewöhnst du dich rasch, und du fühlst dich selten überfordert. Dein Humor hebt die Stimmung in jeder Runde, und mit dir hat man einfach Spaß. Du liebst Abwechslung, Reisen und den Austausch von Ideen.</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally care deeply about the feelings of the people around you. You are loyal and protective, and your home and family mean more to you than anything else in this world. You have a strong intuition that often tells you what others are feeling before they say a word. You are kind and sympathetic, and friends turn to you for comfort when life becomes difficult. You have an excellent memory, especially for the people and events that have touched your heart. You are imaginative and creative, and you often express yourself through cooking, writing or decorating your home. You are tenacious, and once you set your heart on something you hold on to it with great determination. You like to save for a rainy day. Your gentle, nurturing manner makes people feel safe and welcome in your company, and they remember your kindness.</source>
        <translation>Du bist sehr einfühlsam, und die Gefühle der Menschen um dich herum liegen dir meist sehr am Herzen. Du bist treu und beschützend, und dein Zuhause und deine Familie bedeuten dir mehr als alles andere auf der Welt. Deine starke Intuition verrät dir oft, was andere fühlen, bevor sie ein Wort sagen. Du bist gütig und mitfühlend, und Freunde suchen bei dir Trost, wenn das Leben schwer wird. Du hast ein ausgezeichnetes Gedächtnis, vor allem für Menschen und Ereignisse, die dein Herz berührt haben. Du bist fantasievoll und kreativ und drückst dich oft durch Kochen, Schreiben oder das Gestalten deines Zuhauses aus. Du bist beharrlich: Hast du dein Herz einmal an etwas gehängt, hältst du mit großer Entschlossenheit daran fest. Du legst gern etwas für schlechte Zeiten zurück. Mit deiner sanften, fürsorglichen Art gibst du Menschen das Gefühl, bei dir sicher und willkommen zu sein, und sie vergessen deine Güte nicht.</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. You are warm, generous and full of confidence, and people are naturally drawn to your sunny, open nature. You have a big heart and a noble spirit, and you are fiercely loyal to the friends and family you hold dear.</source>
        <extracomment>The first of Leo&apos;s two pieces of positive traits; the second follows it directly, with no space between them.</extracomment>
        <translation>Du bist zum Führen geboren und hast eine anziehende Ausstrahlung. Du bist warmherzig, großzügig und voller Selbstvertrauen, und die Menschen fühlen sich ganz von selbst zu deinem sonnigen, offenen Wesen hingezogen. Du hast ein großes Herz und eine edle Seele, und den Freunden und Verwandten, die dir lieb sind, hältst du unerschütterlich die Treue.</translation>
    </message>
    <message>
        <source>You love drama and being cast in the spotlight, and you shine whenever you have an audience. You are creative and expressive, and many of you have a real gift for acting, music or design. You are ambitious and you set high standards for yourself and for everyone around you. You enjoy the finer things in life, from elegant clothes to lavish parties, and you are happy to share your good fortune. You are a natural organizer who inspires others to give their best. You have great courage and you face difficulties with dignity and pride. Your enthusiasm is contagious and you can lift the spirits of a whole crowd. You are honest and open, and you have no time for petty schemes. You love to be admired, but you also give praise freely.</source>
        <extracomment>Leo&apos;s positive traits come in two pieces; this second one follows the first directly, with no space between them.</extracomment>
        <translation>Du liebst das Drama und das Rampenlicht, und du blühst auf, sobald du Publikum hast. Du bist kreativ und ausdrucksstark, und viele deines Zeichens haben eine echte Begabung für Schauspiel, Musik oder Design. Du bist ehrgeizig und setzt hohe Maßstäbe, an dich selbst und an alle um dich herum. Du genießt die schönen Dinge des Lebens, von eleganter Kleidung bis zu rauschenden Festen, und teilst dein Glück gern mit anderen. Organisieren liegt dir im Blut, und du bringst andere dazu, ihr Bestes zu geben. Du hast großen Mut und begegnest Schwierigkeiten mit Würde und Stolz. Deine Begeisterung ist ansteckend, und du kannst eine ganze Menschenmenge mitreißen. Du bist ehrlich und offen und hast für kleinliche Ränke nichts übrig. Du wirst gern bewundert, aber du lobst auch selbst großzügig.</translation>
    </message>
    <message>
        <source>You are very modest by nature. You are practical, analytical and hardworking, and you pay close attention to every detail. You have a sharp, logical mind that can sort out the most complicated problems. You are reliable and conscientious, and you take pride in doing a job properly. You are kind and helpful, and you are always ready to lend a hand to those in need. You care deeply about health and order, and you keep your life well organized. Your quiet intelligence and dependability earn you lasting respect.</source>
        <translation>Du bist von Natur aus sehr bescheiden. Du bist praktisch, analytisch und fleißig und achtest genau auf jedes Detail. Mit deinem scharfen, logischen Verstand löst du selbst die verzwicktesten Probleme. Du bist zuverlässig und gewissenhaft, und du bist stolz darauf, eine Arbeit ordentlich zu erledigen. Du bist freundlich und hilfsbereit und packst immer gern mit an, wenn jemand Hilfe braucht. Gesundheit und Ordnung liegen dir sehr am Herzen, und dein Leben ist gut organisiert. Deine stille Klugheit und deine Verlässlichkeit bringen dir dauerhaften Respekt ein.</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You are charming and gracious, and you have a gift for putting people at ease. You love peace and harmony, and you will go out of your way to settle quarrels and bring opposing sides together. You have a keen sense of fairness and you always try to see both sides of an argument. You are sociable and you enjoy the company of others, especially in pleasant and elegant surroundings. You have refined taste and a real appreciation of art, music and beauty in all its forms. You are romantic at heart, and partnership matters a great deal to you. You are easy to get along with, and your warmth and good manners win you many friends. You are idealistic and you believe in justice.</source>
        <translation>Du bist ausgesprochen diplomatisch. Du bist charmant und liebenswürdig und hast ein Talent dafür, dass sich andere bei dir wohlfühlen. Du liebst Frieden und Harmonie und tust viel dafür, Streit zu schlichten und Gegensätze zusammenzubringen. Du hast ein feines Gespür für Fairness und versuchst stets, beide Seiten einer Auseinandersetzung zu sehen. Du bist gesellig und genießt die Gesellschaft anderer, besonders in einer angenehmen und eleganten Umgebung. Du hast einen erlesenen Geschmack und schätzt Kunst, Musik und Schönheit in all ihren Formen. Im Herzen bist du romantisch, und Partnerschaft bedeutet dir sehr viel. Mit dir kommt man leicht aus, und deine Wärme und deine guten Manieren bringen dir viele Freunde. Du bist idealistisch und glaubst an Gerechtigkeit.</translation>
    </message>
    <message>
        <source>You are intense and strong willed people who feel everything deeply. You are determined and focused, and once you set a goal you pursue it with remarkable energy.  You have a sharp, penetrating mind that sees through pretense and uncovers hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them at any price. You are resourceful and brave, and you can face crises that would overwhelm others. You have a magnetic presence that draws people towards you, even when you say very little. You are passionate in everything you do, from work to love. You can keep a secret better than anyone. Your strength and resilience allow you to rise again after every fall.</source>
        <translation>Du bist intensiv und willensstark und empfindest alles sehr tief. Du bist entschlossen und zielstrebig, und hast du dir einmal ein Ziel gesetzt, verfolgst du es mit bemerkenswerter Energie. Dein scharfer, durchdringender Verstand durchschaut jede Fassade und bringt verborgene Wahrheiten ans Licht. Den wenigen Menschen, denen du wirklich vertraust, bist du treu ergeben, und du beschützt sie um jeden Preis. Du bist einfallsreich und mutig und stehst Krisen durch, an denen andere zerbrechen würden. Du hast eine magnetische Ausstrahlung, die Menschen anzieht, selbst wenn du kaum etwas sagst. Du bist leidenschaftlich in allem, was du tust, von der Arbeit bis zur Liebe. Du kannst ein Geheimnis besser bewahren als jeder andere. Deine Stärke und Widerstandskraft lassen dich nach jedem Sturz wieder aufstehen.</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot with a cheerful outlook and a great love of freedom. You are optimistic and adventurous, and you are always eager to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say exactly what you think. You have a wonderful sense of humor that brightens the lives of those around you. You are generous and open-minded, and you treat people from all walks of life with the same friendly respect. You have a deep interest in philosophy, religion and the big questions of life, and you enjoy learning for its own sake. You love travel and feel most alive when you are on the move. You are enthusiastic and full of energy, and you inspire others with your bright vision of the future. You are a loyal friend who brings fun and laughter wherever you go. Your faith that things will work out often proves right.</source>
        <translation>Du bist ein unbekümmerter Mensch mit fröhlichem Gemüt und großer Freiheitsliebe. Du bist optimistisch und abenteuerlustig und immer begierig, neue Orte, neue Ideen und neue Lebensweisen zu entdecken. Du bist ehrlich und geradeheraus und sagst genau, was du denkst. Du hast einen wunderbaren Humor, der das Leben der Menschen um dich herum heller macht. Du bist großzügig und aufgeschlossen und begegnest Menschen aus allen Lebensbereichen mit demselben freundlichen Respekt. Du interessierst dich sehr für Philosophie, Religion und die großen Fragen des Lebens, und du lernst um des Lernens willen. Du reist für dein Leben gern und fühlst dich am lebendigsten, wenn du unterwegs bist. Du bist begeisterungsfähig und voller Energie, und mit deiner strahlenden Vorstellung von der Zukunft steckst du andere an. Deinen Freunden hältst du die Treue, und wohin du auch gehst, bringst du Spaß und Lachen mit. Dein Vertrauen darauf, dass sich alles fügt, behält oft recht.</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind and a strong respect for order, duty and hard work. You are ambitious and disciplined, and you are willing to climb slowly and steadily toward the top. You are practical and patient, and you plan carefully before you act. You are responsible and dependable, and others rely on you to get things done. You have a dry sense of humor that surprises people who know you only at work. You are loyal to your family and you take your obligations seriously. You are careful with money and you know how to make your resources last. You have great powers of endurance and you rarely give up. With age you often become more relaxed and more successful, reaping the rewards of your steady effort.</source>
        <translation>Du denkst traditionell und hast großen Respekt vor Ordnung, Pflicht und harter Arbeit. Du bist ehrgeizig und diszipliniert und bereit, dich langsam und stetig nach oben zu arbeiten. Du bist praktisch und geduldig und planst sorgfältig, bevor du handelst. Du bist verantwortungsbewusst und verlässlich, und andere zählen darauf, dass du die Dinge erledigst. Du hast einen trockenen Humor, der Menschen überrascht, die dich nur von der Arbeit kennen. Du stehst treu zu deiner Familie und nimmst deine Pflichten ernst. Du gehst sorgsam mit Geld um und weißt, wie du mit deinen Mitteln lange auskommst. Du hast ein großes Durchhaltevermögen und gibst selten auf. Mit den Jahren wirst du oft gelassener und erfolgreicher und erntest die Früchte deiner beständigen Mühe.</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and your friendly, open manner. You are independent and inventive, and you like to think for yourself rather than follow the crowd. You are humanitarian at heart and you care about making the world a fairer and better place for  everyone. You are intelligent and farsighted, and you are often years ahead of your time. You are tolerant and broad-minded, and you accept people exactly as they are. You are loyal to your friends and you value friendship above almost everything else. You love science, technology and anything new. Your honesty and sense of justice earn you the trust of many. You bring fresh thinking to every group you join, and your vision inspires others to change.</source>
        <translation>Du hast eine magnetische Ausstrahlung, und Menschen fühlen sich von deinen originellen Ideen und deiner freundlichen, offenen Art angezogen. Du bist unabhängig und erfinderisch und denkst lieber selbst, als der Masse zu folgen. Das Wohl aller Menschen liegt dir am Herzen, und du setzt dich dafür ein, die Welt für alle gerechter und besser zu machen. Du bist intelligent und weitblickend und deiner Zeit oft um Jahre voraus. Du bist tolerant und weltoffen und nimmst Menschen genau so, wie sie sind. Deinen Freunden bist du treu, und Freundschaft schätzt du fast über alles. Du liebst Wissenschaft, Technik und alles Neue. Deine Ehrlichkeit und dein Gerechtigkeitssinn bringen dir das Vertrauen vieler ein. In jede Gruppe, der du dich anschließt, bringst du frische Gedanken ein, und deine Visionen regen andere zur Veränderung an.</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people with a gentle and caring heart. You are compassionate and sympathetic, and you feel the joys and sorrows of others as if they were your own.  You have a rich imagination and a strong artistic streak, and many of you are gifted in music, poetry, painting or dance. You are intuitive and often sense what is happening beneath the surface. You are selfless and generous, and you will go to great lengths to help someone in need. You are easygoing and tolerant, and you rarely judge others harshly. You are romantic and truly devoted in love. Your dreamy, spiritual nature gives you a depth of understanding that others admire.</source>
        <translation>Du bist sehr anpassungsfähig, freundlich und gutmütig und hast ein sanftes, fürsorgliches Herz. Du bist mitfühlend und verständnisvoll, und du empfindest die Freuden und Sorgen anderer, als wären es deine eigenen. Du hast eine reiche Fantasie und eine ausgeprägte künstlerische Ader, und viele deines Zeichens sind begabt für Musik, Dichtung, Malerei oder Tanz. Du bist intuitiv und spürst oft, was unter der Oberfläche vor sich geht. Du bist selbstlos und großzügig und tust viel, um jemandem in Not zu helfen. Du bist unkompliziert und tolerant und urteilst selten hart über andere. Du bist romantisch und in der Liebe von Herzen hingebungsvoll. Dein verträumtes, spirituelles Wesen schenkt dir ein tiefes Verständnis, das andere bewundern.</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <source>Cardinal</source>
        <translation>Kardinal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Veränderlich</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Dein Sternzeichen-Ergebnis speichern …</translation>
    </message>
    <message>
        <source>Rich Text Format (*.zod)</source>
        <translation>Rich-Text-Format (*.zod)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>Die Deutung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The reading could not be saved.

%1</source>
        <translation>Die Deutung konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Quelldatei auswählen</translation>
    </message>
    <message>
        <source>Kestrav Free Zodiac Signs (*.zod)</source>
        <translation>Kestrav-Sternzeichendateien (*.zod)</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Bitte überprüfe die Datei.</translation>
    </message>
    <message>
        <source>The reading was not saved: the name is too long for a reading file. Please go back, type a shorter name, and save the reading again.</source>
        <translation>Die Deutung wurde nicht gespeichert: Der Name ist zu lang für eine Deutungsdatei. Bitte geh zurück, gib einen kürzeren Namen ein und speichere die Deutung noch einmal.</translation>
    </message>
    <message>
        <source>The reading was not saved: the name holds a character that a reading file cannot keep (%1). Such characters are rare; the flag emoji of Scotland, England and Wales are made with some of them. Please go back, type the name without that character, and save the reading again.</source>
        <translation>Die Deutung wurde nicht gespeichert: Der Name enthält ein Zeichen, das eine Deutungsdatei nicht aufnehmen kann (%1). Solche Zeichen sind selten; die Flaggen-Emojis von Schottland, England und Wales bestehen zum Teil daraus. Bitte geh zurück, gib den Namen ohne dieses Zeichen ein und speichere die Deutung noch einmal.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name deines Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse deines Freundes</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte gib zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte gib deine E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte gib deine Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte gib den Namen deines Freundes ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte gib die E-Mail-Adresse deines Freundes ein.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every section of the report; %1 is the maker&apos;s web address.</extracomment>
        <translation>Bericht erstellt von %1</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Date of Birth: </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <source>Element: </source>
        <translation>Element: </translation>
    </message>
    <message>
        <source>Ruling Planet: </source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <source>Positive Traits: </source>
        <translation>Stärken: </translation>
    </message>
    <message>
        <source>Negative Traits: </source>
        <translation>Schwächen: </translation>
    </message>
    <message>
        <source>Lucky Number: </source>
        <translation>Glückszahl: </translation>
    </message>
    <message>
        <source>Lucky Color: </source>
        <translation>Glücksfarbe: </translation>
    </message>
    <message>
        <source>Lucky Day: </source>
        <translation>Glückstag: </translation>
    </message>
    <message>
        <source>Compatibility: </source>
        <translation>Passt zu: </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Berühmte Menschen dieses Sternzeichens: </translation>
    </message>
    <message>
        <source>Birth Stone: </source>
        <translation>Geburtsstein: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Qualität: </translation>
    </message>
    <message>
        <source>Financial Profile: </source>
        <translation>Finanzprofil: </translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The date of birth in the report: %1 is the month&apos;s name, %2 the day, %3 the year (digits).</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
</context>
<context>
    <name>Ruling planet</name>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The two sentences stand on two lines, parted by a single carriage return, not a line feed.</extracomment>
        <translation>Möglicherweise gibt es ein Update für dieses Programm.<byte value="xd"/>Möchtest du nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web host.</extracomment>
        <translation>Klick hier, um %1 zu besuchen</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Klick hier für mehr Details</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt weiterempfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <translation>Jetzt weiterempfehlen</translation>
    </message>
    <message>
        <source>Download Velmora Softwares</source>
        <translation>Mehr von Velmora Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Velmora Softwares</source>
        <translation>Zur Website von Velmora Softwares</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>frmFinancialResult</name>
    <message>
        <source>Reading pages</source>
        <translation>Seiten der Deutung</translation>
    </message>
    <message>
        <source>Sun Sign Profile</source>
        <translation>Sternzeichenprofil</translation>
    </message>
    <message>
        <source>Financial Profile</source>
        <translation>Finanzprofil</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Über das &amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Passt zu</translation>
    </message>
    <message>
        <source>BirthStone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Berühmte Menschen dieses Sternzeichens</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>Sign picture</source>
        <translation>Bild des Sternzeichens</translation>
    </message>
    <message>
        <source>Financial profile</source>
        <translation>Finanzprofil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Visit the discussion board</source>
        <translation>Diskussionsforum besuchen</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Co-brand offer</source>
        <translation>Co-Branding-Angebot</translation>
    </message>
    <message>
        <source>Financial astrology reading</source>
        <translation>Finanzastrologische Deutung</translation>
    </message>
    <message>
        <source>Financial astrology reading: %1</source>
        <translation>Finanzastrologische Deutung: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A money attribute heard as one: %1 is its name, %2 its phrase.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Birth details</source>
        <translation>Geburtsdaten</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Gespeicherte Deutung öffnen</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>Gespeicherte Deutung öffnen</translation>
    </message>
    <message>
        <source>Visit the discussion board</source>
        <translation>Diskussionsforum besuchen</translation>
    </message>
    <message>
        <source>Are you worrying about why you cant save money however hard your try? What kind of person are you when it comes to financial dealings? Let Kestrav Financial Astrology help you find your financial profile!</source>
        <translation>Machst du dir Sorgen, weil du einfach kein Geld sparen kannst, so sehr du es auch versuchst? Wie gehst du mit Geld um? Kestrav Financial Astrology hilft dir, dein finanzielles Profil zu entdecken!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>&amp;Get My Financial Astrology Reading</source>
        <translation>&amp;Finanzastrologische Deutung erstellen</translation>
    </message>
    <message>
        <source>Get my financial astrology reading</source>
        <translation>Finanzastrologische Deutung erstellen</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Full-brand offer</source>
        <translation>Full-Branding-Angebot</translation>
    </message>
    <message>
        <source>Co-brand offer</source>
        <translation>Co-Branding-Angebot</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte wähle einen gültigen Tag oder Monat!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte wähle einen gültigen Tag oder Monat!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Visit the discussion board</source>
        <translation>Diskussionsforum besuchen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Co-brand offer</source>
        <translation>Co-Branding-Angebot</translation>
    </message>
    <message>
        <source>Full-brand offer</source>
        <translation>Full-Branding-Angebot</translation>
    </message>
</context>
</TS>
