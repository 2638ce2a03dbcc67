<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Attribute name</name>
    <message>
        <source>Financial Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>No Worry</source>
        <translation>Despreocupación</translation>
    </message>
    <message>
        <source>Pacts &amp;&amp; Contracts</source>
        <extracomment>&quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot; in the window; keep it doubled.</extracomment>
        <translation>Pactos &amp;&amp; contratos</translation>
    </message>
    <message>
        <source>Meticulous</source>
        <translation>Meticulosidad</translation>
    </message>
    <message>
        <source>Prudent</source>
        <translation>Prudencia</translation>
    </message>
    <message>
        <source>Generosity</source>
        <translation>Generosidad</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Inversiones</translation>
    </message>
    <message>
        <source>Money- minded</source>
        <translation>Apego al dinero</translation>
    </message>
    <message>
        <source>Trustworthy</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>Risks</source>
        <translation>Riesgos</translation>
    </message>
    <message>
        <source>Hoard</source>
        <translation>Ahorro</translation>
    </message>
    <message>
        <source>Spendthrift</source>
        <translation>Derroche</translation>
    </message>
</context>
<context>
    <name>Attribute phrase</name>
    <message>
        <source>You are very poor at financial planning.</source>
        <translation>Se te da muy mal la planificación financiera.</translation>
    </message>
    <message>
        <source>You may not be an expert but you manage money well.</source>
        <translation>Quizá no domines el tema, pero administras bien tu dinero.</translation>
    </message>
    <message>
        <source>You are very good at financial planning and money management.</source>
        <translation>Planificas tus finanzas y administras tu dinero muy bien.</translation>
    </message>
    <message>
        <source>You worry a lot about money.</source>
        <translation>El dinero te preocupa mucho.</translation>
    </message>
    <message>
        <source>You do tend to think about your future at times.</source>
        <translation>A veces sí te paras a pensar en tu futuro.</translation>
    </message>
    <message>
        <source>You do not believe in saving for the rainy day.</source>
        <translation>No crees en ahorrar por si vienen tiempos difíciles.</translation>
    </message>
    <message>
        <source>You are very bad at making contracts with people.</source>
        <translation>Se te da muy mal cerrar tratos con los demás.</translation>
    </message>
    <message>
        <source>You may get your way in a few deals.</source>
        <translation>Puede que te salgas con la tuya en algunos tratos.</translation>
    </message>
    <message>
        <source>You have a way with making deals work out to your advantage.</source>
        <translation>Sabes hacer que los tratos salgan a tu favor.</translation>
    </message>
    <message>
        <source>You are as careless as possible where money is concerned.</source>
        <translation>Con el dinero no podrías tener menos cuidado.</translation>
    </message>
    <message>
        <source>You are thorough with money issues but could be better.</source>
        <translation>Cuidas los asuntos de dinero con detalle, aunque podrías mejorar.</translation>
    </message>
    <message>
        <source>You are very particular about details.</source>
        <translation>Eres muy exigente con los detalles.</translation>
    </message>
    <message>
        <source>You are a big spender.</source>
        <translation>Gastas a manos llenas.</translation>
    </message>
    <message>
        <source>You may spend depending on your moods.</source>
        <translation>Puede que gastes según tu estado de ánimo.</translation>
    </message>
    <message>
        <source>You do not let go of money so easily.</source>
        <translation>No sueltas el dinero con facilidad.</translation>
    </message>
    <message>
        <source>You do not believe in sharing a penny.</source>
        <translation>No crees en compartir ni una sola moneda.</translation>
    </message>
    <message>
        <source>You may not be very generous with money.</source>
        <translation>Puede que la generosidad con el dinero no sea lo tuyo.</translation>
    </message>
    <message>
        <source>You are very generous and always have money for others.</source>
        <translation>Te sobra generosidad y siempre tienes dinero para los demás.</translation>
    </message>
    <message>
        <source>You think investments are a big bore.</source>
        <translation>Las inversiones te parecen un aburrimiento.</translation>
    </message>
    <message>
        <source>You believe in investing in a few ventures but a more established method is preferred.</source>
        <translation>Inviertes en algún que otro negocio, pero prefieres los métodos probados.</translation>
    </message>
    <message>
        <source>You have a keen sense in investing money.</source>
        <translation>Tienes muy buen olfato para invertir.</translation>
    </message>
    <message>
        <source>Money makes no difference to your personality.</source>
        <translation>El dinero no cambia en nada tu forma de ser.</translation>
    </message>
    <message>
        <source>You may not be very money minded.</source>
        <translation>Puede que el dinero no te importe demasiado.</translation>
    </message>
    <message>
        <source>Money matters a lot to you.</source>
        <translation>El dinero te importa mucho.</translation>
    </message>
    <message>
        <source>You cannot be trusted with money.</source>
        <translation>No se te puede confiar dinero.</translation>
    </message>
    <message>
        <source>You may not always be careful with money.</source>
        <translation>Puede que no siempre tengas cuidado con el dinero.</translation>
    </message>
    <message>
        <source>You are very careful with money.</source>
        <translation>Tienes mucho cuidado con el dinero.</translation>
    </message>
    <message>
        <source>You will not take any risk where money is concerned.</source>
        <translation>Con el dinero no corres ningún riesgo.</translation>
    </message>
    <message>
        <source>You are willing to take a few risks.</source>
        <translation>No te importa correr algunos riesgos.</translation>
    </message>
    <message>
        <source>You believe in taking risks to increase your investments.</source>
        <translation>Crees en arriesgar para hacer crecer tus inversiones.</translation>
    </message>
    <message>
        <source>You do not believe in saving a single penny.</source>
        <translation>Para ti, ahorrar no tiene ningún sentido.</translation>
    </message>
    <message>
        <source>You may hoard for the future.</source>
        <translation>Puede que guardes dinero para el futuro.</translation>
    </message>
    <message>
        <source>You believe in hoarding and saving money.</source>
        <translation>Lo tuyo es acumular y ahorrar dinero.</translation>
    </message>
    <message>
        <source>If possible, you will not spend a single penny.</source>
        <translation>Si puedes evitarlo, no gastas ni una moneda.</translation>
    </message>
    <message>
        <source>You may not be a big spender but do your bit.</source>
        <translation>Puede que no gastes mucho, pero aportas tu parte.</translation>
    </message>
    <message>
        <source>You do not know the meaning of saving money and it is spent before it comes in.</source>
        <translation>No sabes lo que es ahorrar: gastas el dinero antes de recibirlo.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Enjoy lively astrology talk on our online discussion board. Come and visit it soon at %1!</source>
        <extracomment>%1 is the maker&apos;s web host.</extracomment>
        <translation>Disfruta de animadas charlas sobre astrología en nuestro foro en línea. ¡Visítalo pronto en %1!</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Add your name, logo and web address, then give it to your visitors as a gift that brings them back. Click here for more information on co-branding.</source>
        <translation>Pon la marca de tu web en este programa: añade tu nombre, tu logotipo y tu dirección web, y regálalo a tus visitantes para que vuelvan. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by selling this money astrology program, fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu negocio en Internet vendiendo este programa de astrología financiera con tu propia marca. Haz clic aquí para más detalles.</translation>
    </message>
    <message>
        <source>Kestrav Financial Astrology finds your financial profile based on your sun sign. It can also serve as a guide to the general financial personality traits of your near and dear ones.</source>
        <translation>Kestrav Financial Astrology descubre tu perfil financiero a partir de tu signo solar. También puede servirte de guía sobre los rasgos financieros generales de la personalidad de tus seres queridos.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by selling this money astrology program, fully branded for your website.</source>
        <extracomment>The offer above without its last sentence, followed in the about window by a link &quot;Click here for more details&quot;.</extracomment>
        <translation>Oportunidad de negocio desde casa. Crea tu negocio en Internet vendiendo este programa de astrología financiera con tu propia marca.</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A check box that works as a link; %1 is the maker&apos;s web host.</extracomment>
        <translation>Haz clic aquí y visita %1 ahora</translation>
    </message>
    <message>
        <source>Programs like this one can only be made and kept up with your support. The best way to help is to visit our discussion board at %1 often and join in its talks and activities.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Programas como este solo existen gracias a tu apoyo. La mejor manera de ayudar es visitar a menudo nuestro foro en %1 y participar en sus charlas y actividades.</translation>
    </message>
    <message>
        <source>Please visit our discussion board at %1 regularly and support it by taking part. Without your regular visits we cannot keep supporting and maintaining our programs.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Visita a menudo nuestro foro en %1 y apóyalo participando. Sin tus visitas no podemos seguir dando soporte a nuestros programas ni mantenerlos.</translation>
    </message>
    <message>
        <source>Our discussion board at %1 is a free online forum for everything about astrology and the occult. Visiting it regularly helps us develop and maintain this program.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Nuestro foro en %1 es un espacio gratuito en línea sobre astrología y ocultismo. Visitarlo con regularidad nos ayuda a desarrollar y mantener este programa.</translation>
    </message>
    <message>
        <source>Our discussion board at %1 needs your help. By visiting it regularly and taking part you help us maintain our programs and create new ones.</source>
        <extracomment>One of four appeals the exit screen picks from at random; %1 is the maker&apos;s web host.</extracomment>
        <translation>Nuestro foro en %1 necesita tu ayuda. Si lo visitas a menudo y participas, nos ayudas a mantener nuestros programas y a crear otros nuevos.</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely like our other programs too. Velmora Softwares offers a whole family of free astrology, psychic, tarot, numerology and occult programs for your desktop. Every one of them is simple to use, fun to explore and truly informative, whether you want to learn more about yourself or about the people around you. Look up your daily stars, lay out a tarot spread, work out all your lucky numbers or find out what the cards say about your future. Please do try them out today, and if you like them, share them with your friends and family so that they can enjoy them as well.</source>
        <translation>Si te ha gustado este programa, seguro que también te gustarán los demás. Velmora Softwares ofrece toda una familia de programas gratuitos de astrología, videncia, tarot, numerología y ocultismo para tu escritorio. Todos son fáciles de usar, divertidos e informativos, tanto si quieres conocerte mejor como conocer a quienes te rodean. Consulta tu horóscopo diario, echa las cartas del tarot, calcula tus números de la suerte o descubre qué dicen las cartas sobre tu futuro. ¡Pruébalos hoy mismo y, si te gustan, compártelos con tus amigos y familiares para que también los disfruten!</translation>
    </message>
</context>
<context>
    <name>Birth stone</name>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Leo &amp; Sagittarius</source>
        <translation>Leo &amp; Sagitario</translation>
    </message>
    <message>
        <source>Capricorn &amp; Virgo</source>
        <translation>Capricornio &amp; Virgo</translation>
    </message>
    <message>
        <source>Aquarius &amp; Libra</source>
        <translation>Acuario &amp; Libra</translation>
    </message>
    <message>
        <source>Pisces &amp; Scorpio</source>
        <translation>Piscis &amp; Escorpio</translation>
    </message>
    <message>
        <source>Aries &amp; Sagittarius</source>
        <translation>Aries &amp; Sagitario</translation>
    </message>
    <message>
        <source>Capricorn &amp; Taurus</source>
        <translation>Capricornio &amp; Tauro</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Acuario y Géminis</translation>
    </message>
    <message>
        <source>Cancer &amp; Pisces</source>
        <translation>Cáncer &amp; Piscis</translation>
    </message>
    <message>
        <source>Aries &amp; Leo</source>
        <translation>Aries &amp; Leo</translation>
    </message>
    <message>
        <source>Taurus &amp; Virgo</source>
        <translation>Tauro &amp; Virgo</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
</context>
<context>
    <name>KestravApplication</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>Lucky colour</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Burdeos y negro</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
</context>
<context>
    <name>Lucky day</name>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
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
        <translation>Quien es de Aries prefiere salir en busca de fama y aventuras antes que pasarse el día contando monedas. Para ti, el dinero es el combustible del próximo proyecto atrevido, y sueles quemarlo tan rápido como llega. Los presupuestos te parecen jaulas, así que rara vez sigues uno, y la letra pequeña de un extracto bancario apenas te interesa. Sin embargo, cuando hay un trato sobre la mesa, tu valor y tu labia te sirven bien, y a menudo consigues mejores condiciones de las que lograría alguien con menos arrojo. Te encanta arriesgarte y eres capaz de apostar tus últimos ahorros por una idea audaz. La lección es sencilla: aparta un poco antes de que te asalte el impulso y deja que alguien más sensato se ocupe del largo plazo.</translation>
    </message>
    <message>
        <source>The Taurus is possibly the best zodiac sign when it comes to building lasting wealth. You plan carefully, you save steadily and you like to see your money grow slowly in safe places such as property, land and sound investments. Comfort and security matter a great deal to you, and you will work patiently for years to have both. You are a sharp negotiator who rarely signs a contract that does not favour you. Risky schemes leave you cold, and you do worry about money more than you admit, which only makes you hold it tighter. Others may call you stingy, but you simply refuse to waste your earnings. Friends trust you with money because you never lose track of a penny.</source>
        <translation>Tauro es posiblemente el mejor signo del zodiaco a la hora de construir un patrimonio duradero. Planificas con cuidado, ahorras con constancia y te gusta ver crecer tu dinero poco a poco en lugares seguros, como inmuebles, tierras e inversiones sólidas. La comodidad y la seguridad te importan muchísimo, y eres capaz de trabajar con paciencia durante años para tener ambas. Negocias con astucia y rara vez firmas un contrato que no te favorezca. Los planes arriesgados te dejan indiferente, y el dinero te preocupa más de lo que admites, lo que solo hace que lo sujetes con más fuerza. Puede que otros te acusen de tacañería, pero simplemente te niegas a malgastar lo que ganas. Tus amigos te confían su dinero porque nunca pierdes la pista de una sola moneda.</translation>
    </message>
    <message>
        <source>Gemini people and money are related to one another in a lively but rather careless way. You love variety, and your money tends to follow your changing interests, flowing out to new gadgets, books, journeys and the latest clever idea that has caught your eye. Planning ahead bores you, and a strict budget rarely survives more than a week in your hands. You do not lie awake worrying about the future, because you trust your quick mind to find a way when money runs short, and it often does. You are a gifted talker, so contracts and bargains tend to go your way. You are generous with friends and will happily pick up the bill for everyone at the table. Money in itself means little to you; it is simply a means to enjoy life and to stay free. The trouble is that you take chances without counting the cost, and savings vanish as quickly as they appear. A trusted partner who keeps the accounts would save you from many sudden shortfalls.</source>
        <translation>La relación de Géminis con el dinero es animada, aunque bastante descuidada. Te encanta la variedad, y tu dinero suele seguir tus intereses cambiantes: se va en aparatos nuevos, libros, viajes y en la última idea ingeniosa que te ha llamado la atención. Planificar a largo plazo te aburre, y un presupuesto estricto rara vez te dura más de una semana. No pierdes el sueño preocupándote por el futuro, porque confías en que tu mente ágil encontrará una salida cuando falte dinero, y a menudo la encuentra. Tienes un don para la palabra, así que los contratos y los tratos suelen salirte bien. Con tus amigos no reparas en gastos, y te encanta invitar a toda la mesa. El dinero en sí significa poco para ti; es solo un medio para disfrutar de la vida y seguir siendo libre. El problema es que te arriesgas sin medir las consecuencias, y los ahorros desaparecen tan rápido como llegan. Una persona de confianza que llevara las cuentas te libraría de muchos apuros repentinos.</translation>
    </message>
    <message>
        <source>Financial security is of utmost importance for Cancerians. You see money as a shelter for yourself and for the people you love, and you build that shelter one careful brick at a time. You plan ahead, you keep a close eye on every bill and you like to know exactly where each penny has gone. Spending on a whim makes you uneasy, and you would rather tuck money away for the future than enjoy it today. You tend to worry about money even when there is plenty in the bank, which keeps you from taking needless risks. In business you are a quiet but tough negotiator. You invest wisely in property and other safe holdings, and your savings usually grow steadily over the long years of your life.</source>
        <translation>Para Cáncer, la seguridad financiera es lo más importante. Ves el dinero como un refugio para ti y para las personas que quieres, y construyes ese refugio ladrillo a ladrillo, con cuidado. Planificas con antelación, vigilas de cerca cada factura y te gusta saber exactamente en qué se ha ido cada moneda. Gastar por capricho te inquieta, y prefieres guardar el dinero para el futuro antes que disfrutarlo hoy. Sueles preocuparte por el dinero incluso cuando tienes de sobra en el banco, lo que te libra de correr riesgos innecesarios. Al negociar hablas poco, pero no cedes. Inviertes con sensatez en inmuebles y otros bienes seguros, y tus ahorros suelen crecer de forma constante a lo largo de los años.</translation>
    </message>
    <message>
        <source>Leos are generally surrounded by the golden glow of generosity and good living. You love to share your good fortune, to treat your friends and to be seen with the finer things, and money matters a good deal to you because it buys you the life of a king. Planning and patience, however, are not your strong points. Your money is often spent before it has even arrived, and you are a big spender when your pride is at stake. You can hold your own in a deal, you are willing to take a few risks and you may even put something by for the future, but investments strike you as dull. A good adviser who watches the details will keep your kingdom in gold and stop the treasury from running dry.</source>
        <translation>A Leo suele rodearle el brillo dorado de la generosidad y la buena vida. Te encanta compartir tu buena suerte, invitar a tus amigos y dejarte ver con lo mejor de lo mejor, y el dinero te importa bastante porque te permite vivir como un rey. Sin embargo, la planificación y la paciencia no son tus puntos fuertes. A menudo gastas el dinero antes incluso de que llegue, y lo gastas a manos llenas cuando está en juego tu orgullo. Sabes defenderte en un trato, no te importa correr algunos riesgos e incluso puede que guardes algo para el futuro, pero las inversiones te parecen aburridas. Un buen asesor que vigile los detalles mantendrá tu reino lleno de oro y evitará que se vacíe el tesoro.</translation>
    </message>
    <message>
        <source>Virgos are traditionally equipped with a lot of common sense, and nowhere does it show more than in the way you handle money. You are a born planner who keeps neat accounts, checks every receipt and notices at once when a figure does not add up. Waste offends you deeply, so you rarely spend on impulse and you do not let go of money easily. You would much rather save than splash out, and you like to see your savings grow in steady, well-researched investments. Risky ventures hold little appeal for you, and you tend to worry about money even when you have put plenty aside. You can strike a fair bargain and you are entirely trustworthy where other people&apos;s money is concerned. Some may find you tight-fisted, but your careful habits bring you lasting security. Try now and again to enjoy what you have earned, because it is well deserved.</source>
        <translation>Por tradición, a Virgo le sobra sentido común, y en nada se nota tanto como en tu manera de manejar el dinero. Planificas por naturaleza: llevas las cuentas en orden, revisas cada recibo y notas enseguida cuando una cifra no cuadra. El despilfarro te ofende profundamente, así que rara vez gastas por impulso y no sueltas el dinero con facilidad. Prefieres con mucho ahorrar antes que darte un capricho, y te gusta ver crecer tus ahorros en inversiones estables y bien estudiadas. Las aventuras arriesgadas te atraen poco, y sueles preocuparte por el dinero incluso cuando has guardado de sobra. Sabes cerrar un trato justo y se puede confiar plenamente en ti cuando se trata del dinero de otros. Puede que algunos piensen que te cuesta demasiado aflojar el bolsillo, pero tus hábitos prudentes te dan una seguridad duradera. Intenta de vez en cuando disfrutar de lo que has ganado, porque te lo has merecido.</translation>
    </message>
    <message>
        <source>Librans love peace and harmony and strive to keep both in every part of life, money included. You adore beautiful things and fine surroundings, and you spend freely to enjoy them, often before your wages reach the bank. You are generous to a fault and cannot bear to see a friend go without. Accounts and fussy details bore you, so receipts pile up and bills are sometimes forgotten. Haggling feels like a quarrel to you, and you would rather accept a poor deal than upset anybody, so contracts seldom work out in your favour. You manage reasonably well, take the odd little risk and try hard to put something by, but saving remains a struggle for you, and your balance rarely stays healthy.</source>
        <translation>Libra ama la paz y la armonía, y se esfuerza por mantener ambas en todos los aspectos de la vida, incluido el dinero. Te encantan las cosas bonitas y los ambientes refinados, y gastas sin reparos para disfrutarlos, a menudo antes de que tu sueldo llegue al banco. Tu generosidad llega a ser excesiva y no soportas ver a un amigo pasar necesidad. Las cuentas y los detalles minuciosos te aburren, así que los recibos se acumulan y a veces se te olvida pagar alguna factura. Regatear te parece una pelea, y prefieres aceptar un mal trato antes que molestar a nadie, así que los contratos rara vez salen a tu favor. Te las arreglas razonablemente bien, corres algún que otro pequeño riesgo y te esfuerzas por guardar algo, pero ahorrar te sigue costando, y tu saldo rara vez se mantiene saneado.</translation>
    </message>
    <message>
        <source>The most noticeable thing about the Scorpio is the intensity and control with which you handle every matter, and money is no exception. You keep your finances private and your plans to yourself, and you rarely let anyone see how much you really have. You are a formidable negotiator who reads people well, so deals and contracts usually end in your favour. You do not let go of money easily, you like to hoard for the future and you invest with a keen eye for hidden value. You worry about money more than you show and you guard your savings closely. You are willing to take a calculated risk when the odds look good, but never a careless or foolish one. Sharing does not come naturally to you, though you spend when you must. A little more trust in others would make you even stronger with money.</source>
        <translation>Lo que más llama la atención de Escorpio es la intensidad y el control con que manejas cada asunto, y el dinero no es una excepción. Llevas tus finanzas en privado y tus planes en secreto, y rara vez dejas que nadie vea cuánto tienes en realidad. Resultas temible en una negociación y sabes leer a las personas, así que los tratos y los contratos suelen terminar a tu favor. No sueltas el dinero con facilidad, te gusta acumular para el futuro e inviertes con buen ojo para el valor oculto. El dinero te preocupa más de lo que dejas ver y guardas tus ahorros con celo. No te importa correr un riesgo calculado cuando las probabilidades parecen buenas, pero nunca uno descuidado o insensato. Compartir no te sale de forma natural, aunque gastas cuando es necesario. Un poco más de confianza en los demás te haría aún más fuerte con el dinero.</translation>
    </message>
    <message>
        <source>Sagittarians simply love to spend and splurge, and money rarely stays long in your pocket. It is usually spent before it comes in, on travel, adventure, good company and whatever new horizon happens to catch your eye. You are generous, cheerful and optimistic, and you firmly believe that more money will always turn up tomorrow, so you never save for the rainy day. Budgets and careful accounts bore you, and details slip through your fingers with ease. You love a gamble and will take big risks on a hunch, sometimes with splendid results and sometimes with empty pockets. You may invest in a few ventures, but a steady plan would serve you far better than luck, however lucky you feel.</source>
        <translation>A Sagitario simplemente le encanta gastar y darse caprichos, y el dinero rara vez dura mucho en tu bolsillo. Suele estar gastado antes de llegar: en viajes, aventuras, buena compañía y cualquier nuevo horizonte que te llame la atención. Derrochas generosidad, alegría y optimismo, y crees firmemente que mañana siempre llegará más dinero, así que nunca ahorras para los tiempos difíciles. Los presupuestos y las cuentas cuidadosas te aburren, y los detalles se te escapan entre los dedos con facilidad. Te encanta apostar y corres grandes riesgos por una corazonada, a veces con resultados espléndidos y a veces con los bolsillos vacíos. Puede que inviertas en algunos negocios, pero un plan constante te serviría mucho más que la suerte, por mucha suerte que creas tener.</translation>
    </message>
    <message>
        <source>The Capricorn is an extremely efficient fund manager who plans every move with care. You set long-term goals, draw up budgets and stick to them with iron discipline. You do not let go of money easily, and you believe firmly in saving and hoarding for the future. Each penny is counted and put to work in safe, well-chosen investments. Money matters a great deal to you, as the measure of your hard work and the key to lasting security. You avoid needless risks and you worry about the future, which keeps you cautious. You are a tough negotiator, and people trust you with their money because you never waste any of it.</source>
        <translation>Capricornio administra el dinero con una eficacia extraordinaria y planifica cada paso con cuidado. Te fijas objetivos a largo plazo, haces presupuestos y los cumples con una disciplina de hierro. No sueltas el dinero con facilidad y crees firmemente en ahorrar y acumular para el futuro. Cada moneda se cuenta y se pone a trabajar en inversiones seguras y bien elegidas. El dinero te importa muchísimo, como medida de tu esfuerzo y como llave de una seguridad duradera. Evitas los riesgos innecesarios y te preocupa el futuro, lo que te hace actuar con cautela. Negocias con mano firme, y la gente te confía su dinero porque no malgastas ni una moneda.</translation>
    </message>
    <message>
        <source>Financial matters don&apos;t figure highly in the priority list of most Aquarians. You care far more about ideas, friends and causes than about the balance in your account. You are generous and give freely to anyone who needs help. Yet you have a keen sense for investing and a readiness to back bold, original ventures, and some of them pay off handsomely. Day-to-day details bore you, and contracts are rarely your strong point, so seek advice. You manage your money reasonably well, spend and save in fair measure and only worry now and then. A simple plan would let your brilliant ideas earn you even more.</source>
        <translation>Para la mayoría de los nativos de Acuario, el dinero no ocupa un lugar destacado en la lista de prioridades. Te importan mucho más las ideas, los amigos y las causas que el saldo de tu cuenta. Tienes un corazón generoso y das sin reparos a cualquiera que necesite ayuda. Aun así, tienes buen olfato para invertir y te animas a apostar por proyectos audaces y originales, y algunos de ellos dan muy buenos frutos. Los detalles del día a día te aburren y los contratos rara vez son tu fuerte, así que busca consejo. Administras tu dinero razonablemente bien, gastas y ahorras en su justa medida y solo te preocupas de vez en cuando. Con un plan sencillo, tus brillantes ideas te harían ganar aún más.</translation>
    </message>
    <message>
        <source>Pisceans boast of a spirit that is always ready to give, and money passes through your hands like water. You are kind, generous and sensitive, and you cannot refuse anyone who comes to you with a sad story, so much of what you earn ends up helping others. Money in itself means very little to you, and you would rather follow a dream than chase a pay rise. Planning is not your strength: budgets are forgotten, bills are paid late and receipts disappear without a trace. You do not worry much about the future, trusting that things will somehow work out, and you spend freely on whatever touches your heart, often before the money has come in. Contracts and hard bargaining make you uneasy, and people may take advantage of your trusting nature. You are willing to take a few risks and may invest now and then on a hunch. A practical partner who handles the accounts would keep you afloat and let your generous spirit shine freely.</source>
        <translation>Piscis presume de un espíritu siempre dispuesto a dar, y el dinero pasa por tus manos como el agua. Eres una persona amable, generosa y sensible, y no sabes decir que no a quien llega con una historia triste, así que buena parte de lo que ganas acaba ayudando a los demás. El dinero en sí significa muy poco para ti, y prefieres seguir un sueño antes que perseguir un aumento de sueldo. Planificar no es lo tuyo: te olvidas de los presupuestos, pagas las facturas tarde y los recibos desaparecen sin dejar rastro. No te preocupa mucho el futuro, porque confías en que las cosas se arreglarán de algún modo, y gastas sin reparos en todo lo que te llega al corazón, a menudo antes de haber cobrado. Los contratos y los regateos duros te incomodan, y puede que la gente se aproveche de tu naturaleza confiada. No te importa correr algunos riesgos y puede que inviertas de vez en cuando por una corazonada. Una persona práctica que se ocupara de las cuentas te mantendría a flote y dejaría brillar libremente tu espíritu generoso.</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>Negative traits</name>
    <message>
        <source>You may be arrogant and domineering. You have little patience with people who move more slowly than you, and you can be quick to lose your temper when things do not go your way.  You often act first and think later, which can lead you into trouble that a moment of thought would prevent. You like to win, and you find it hard to accept defeat gracefully. You may start many projects with excitement and then lose all interest halfway through. Your wish to be in charge can make you bossy, and you do not always listen to advice, even when it is sound. You can be selfish when your own plans are at stake.</source>
        <translation>Puedes pecar de arrogancia y de afán de dominio. Tienes poca paciencia con quienes van más despacio que tú, y pierdes los nervios con facilidad cuando las cosas no salen como quieres. A menudo actúas primero y piensas después, lo que puede meterte en líos que un momento de reflexión evitaría. Te gusta ganar, y te cuesta aceptar la derrota con elegancia. Puede que empieces muchos proyectos con ilusión y pierdas todo el interés a mitad de camino. Tu deseo de estar al mando puede hacer que des demasiadas órdenes, y no siempre escuchas los consejos, aunque sean buenos. Puedes caer en el egoísmo cuando están en juego tus propios planes.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. You are slow to accept change and you may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may creep in when you feel insecure. Your love of comfort can turn into self-indulgence, and you may resist any effort that disturbs your settled routine. Once angered, you are slow to forgive.</source>
        <translation>Eres una persona muy terca e inflexible. Te cuesta aceptar los cambios y puedes aferrarte a viejas costumbres mucho después de que hayan dejado de servirte. Tiendes a la posesividad con las personas y las cosas que quieres, y los celos pueden aparecer cuando te falta seguridad. Tu amor por la comodidad puede convertirse en autocomplacencia, y puede que te resistas a cualquier esfuerzo que altere tu rutina. Cuando algo te enfada, tardas en perdonar.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. Your restless mind jumps from one interest to the next, and you may leave a trail of unfinished tasks behind you. You get bored very easily and you find routine work hard to bear. You can be superficial, knowing a little about many things but not very much about any of them. At times you are nervous and tense, and you may find it difficult to relax. Your changing moods can confuse the people around you, who never know which side of you they will meet. You may also bend the truth.</source>
        <translation>Tu rendimiento es irregular. Tu mente inquieta salta de un interés a otro, y puedes dejar tras de ti un reguero de tareas sin terminar. Te aburres con mucha facilidad y el trabajo rutinario se te hace cuesta arriba. Puedes pecar de superficialidad: sabes un poco de muchas cosas, pero no mucho de ninguna. A veces te dominan los nervios y la tensión, y puede costarte relajarte. Tus cambios de humor pueden desconcertar a quienes te rodean, que nunca saben con qué cara tuya se van a encontrar. También puede que maquilles la verdad.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings are easily hurt, and you may retreat into your shell for days when someone has upset you. You can hold on to grudges and old wounds long after others have forgotten them. Your need for security can make you clingy and possessive in your relationships. You worry a great deal, often about things that never happen. At times you can be manipulative, using your emotions to get your own way. You are cautious by nature and may miss good chances because you fear change. You may also live too much in the past.</source>
        <translation>Tienes un humor muy cambiante y no llevas bien las críticas. Te hieren con facilidad, y cuando alguien te molesta puedes encerrarte en tu caparazón durante días. Puedes guardar rencores y viejas heridas mucho después de que los demás los hayan olvidado. Tu necesidad de seguridad puede llevarte a la dependencia y la posesividad en tus relaciones. Te preocupas muchísimo, a menudo por cosas que nunca llegan a pasar. A veces recurres a la manipulación y usas tus emociones para salirte con la tuya. Tienes un carácter prudente y puedes perder buenas oportunidades por miedo al cambio. También puede que vivas demasiado en el pasado.</translation>
    </message>
    <message>
        <source>You have a violent temper. You may be proud to the point of arrogance, and you find it hard to admit that you are wrong. You need constant attention and praise, and you may sulk when the spotlight moves to someone else. You can be bossy and domineering, expecting others to follow your lead without question. Your love of luxury can lead you to spend much more than you can afford. You may be vain about your looks and your status, and you are easily flattered by people who do not have your best interests at heart. You can be dismissive of other views. When your pride is wounded, you may hold on to the hurt for a long time before you forgive.</source>
        <translation>Tienes un genio muy violento. Tu orgullo puede rozar la arrogancia, y te cuesta admitir que te has equivocado. Necesitas atención y elogios constantes, y puede que pongas mala cara cuando el foco pasa a otra persona. Tiendes a dar órdenes y a imponerte, y esperas que los demás te sigan sin cuestionarte. Tu amor por el lujo puede llevarte a gastar mucho más de lo que te puedes permitir. Puede que presumas demasiado de tu aspecto y de tu posición, y los halagos de quienes no buscan tu bien te conquistan con facilidad. Puedes despreciar otros puntos de vista. Cuando hieren tu orgullo, puedes guardar el dolor mucho tiempo antes de perdonar.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy about small details that others hardly notice. You can be overly critical, both of yourself and of the people around you. You worry too much about your health and may become anxious over problems that do not really exist. Your high standards can make you hard to please and slow to relax.</source>
        <translation>Tu necesidad de orden puede hacer que te obsesiones con pequeños detalles que los demás apenas notan. Tiendes a criticar en exceso, tanto lo que haces tú como lo que hacen quienes te rodean. Te preocupas demasiado por tu salud y puedes angustiarte por problemas que en realidad no existen. Tus altas exigencias pueden hacer que sea difícil contentarte y que te cueste relajarte.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh each option so carefully that you may never reach a conclusion. You hate conflict and may agree with others simply to keep the peace. You can be indecisive, easily influenced and far too eager to please. At times you are vain or superficial, and you may rely too much on the approval of others to feel worthy.</source>
        <translation>Eres incapaz de tomar decisiones por tu cuenta. Sopesas cada opción con tanto cuidado que puede que nunca llegues a una conclusión. Odias los conflictos y puedes dar la razón a los demás solo para mantener la paz. Puedes dudar demasiado, dejarte influir con facilidad y esforzarte en exceso por agradar. A veces pecas de vanidad o de superficialidad, y puede que dependas demasiado de la aprobación ajena para sentir que vales.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it hard to trust others fully. You are secretive and may keep your true feelings hidden even from those closest to you. When you feel wronged, you may become vengeful and hold a grudge for years. Your intensity can be overwhelming, and you may try to control situations and people. You can be stubborn and suspicious, reading hidden motives into innocent actions. Your mood can turn dark and brooding without warning.</source>
        <translation>Tu franqueza brusca puede herir a mucha gente. Los celos y la posesividad pueden dominarte, y te cuesta confiar plenamente en los demás. Guardas tus secretos y puedes ocultar tus verdaderos sentimientos incluso a las personas más cercanas. Cuando sientes que te han ofendido, puedes buscar venganza y guardar rencor durante años. Tu intensidad puede resultar abrumadora, y puede que intentes controlar las situaciones y a las personas. Puedes caer en la terquedad y la desconfianza, y ver segundas intenciones en actos inocentes. Tu humor puede volverse sombrío y taciturno sin previo aviso.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good, and your tactless remarks can hurt people without you meaning to. You are restless and may find it hard to commit to a person, a job or a place. You can be careless and impatient with small details, and you often promise more than you can deliver. Your love of freedom may make you unreliable, and you may spend your money too freely.</source>
        <translation>Puede que hables con demasiada franqueza para tu propio bien, y tus comentarios poco delicados pueden herir a la gente sin que tú quieras. Tienes un espíritu inquieto y puede costarte comprometerte con una persona, un trabajo o un lugar. Puedes mostrar descuido e impaciencia con los pequeños detalles, y a menudo prometes más de lo que puedes cumplir. Tu amor por la libertad puede hacer que no se pueda contar contigo, y puede que gastes el dinero con demasiada alegría.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not easily persuaded to try something new. You can be pessimistic, expecting the worst and overlooking the bright side of life. You may be so intent on your ambitions that you neglect your family, your friends and your own health. You can be cold and reserved, and people find it hard to get close to you. At times you care too much about status and image. You can be stubborn and unforgiving of mistakes, both your own and other people&apos;s. You may also be mean with money and reluctant to enjoy what you have earned.</source>
        <translation>Tienes un carácter muy rígido y no es fácil convencerte de que pruebes algo nuevo. Puedes ser pesimista: esperas lo peor y pasas por alto el lado bueno de la vida. Puede que te centres tanto en tus ambiciones que descuides a tu familia, a tus amigos y tu propia salud. Puedes transmitir frialdad y distancia, y a la gente le cuesta acercarse a ti. A veces te importan demasiado la posición social y la imagen. Te cuesta dar tu brazo a torcer y no perdonas los errores, ni los tuyos ni los ajenos. También puedes pecar de tacañería y resistirte a disfrutar de lo que has ganado.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep a certain distance from everyone. You can seem cool and detached, and people may find it hard to read your feelings. You are stubborn in your opinions and may refuse to listen once you have made up your mind. You can be unpredictable and rebellious, doing the opposite of what is expected just to make a point. Your love of independence may make you avoid commitment in close personal relationships. You may care more about humanity as a whole than about the individuals closest to you. You can also be eccentric for its own sake, and you dislike being told what to do.</source>
        <translation>A pesar de tu trato amable, no haces amigos con mucha facilidad, porque mantienes cierta distancia con todo el mundo. Puedes parecer distante e indiferente, y a la gente puede costarle descifrar tus sentimientos. Te aferras a tus opiniones y puedes negarte a escuchar una vez que has tomado una decisión. Puedes ser imprevisible y rebelde, y hacer lo contrario de lo que se espera solo para dejar clara tu postura. Tu amor por la independencia puede llevarte a evitar el compromiso en las relaciones personales más íntimas. Puede que te importe más la humanidad en su conjunto que las personas más cercanas a ti. También puedes caer en la excentricidad por la excentricidad, y no soportas que te digan lo que tienes que hacer.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you can become absorbed in your own problems. You are easily influenced and may be led astray by stronger personalities. You tend to escape into daydreams rather than face unpleasant facts. You can be indecisive and disorganized, and you may lack the energy to turn your dreams into reality. At times you are too trusting and easily taken advantage of.</source>
        <translation>Quieres que los demás se compadezcan de tus problemas personales, y puedes llegar a ensimismarte en tus propias preocupaciones. Te dejas influir con facilidad, y las personalidades más fuertes pueden llevarte por mal camino. Tiendes a refugiarte en tus fantasías en lugar de afrontar las realidades desagradables. Puedes caer en la indecisión y el desorden, y puede faltarte energía para convertir tus sueños en realidad. A veces confías demasiado en los demás y es fácil que se aprovechen de ti.</translation>
    </message>
</context>
<context>
    <name>Positive traits</name>
    <message>
        <source>You may be pioneers in your fields and you rarely wait for anyone else to show you the way. You have boundless energy and a courage that carries you into situations others would avoid.  When a new idea sparks your imagination, you throw yourself into it with enthusiasm and you are often the first to try it. You are direct and honest, and people always know where they stand with you. Your competitive spirit drives you to do your best, and you enjoy a challenge far more than a routine. You are generous with your time and quick to defend the people you care about. Setbacks rarely keep you down for long, because you pick yourself up and start again. Your optimism is infectious, and others find it easy to follow your lead.</source>
        <translation>Es fácil que abras camino en tu campo, y rara vez esperas a que nadie te enseñe por dónde ir. Tienes una energía inagotable y un valor que te lleva a situaciones que otros evitarían. Cuando una idea nueva despierta tu imaginación, te lanzas a ella con entusiasmo y a menudo eres la primera persona en probarla. Hablas claro y con sinceridad, y la gente siempre sabe a qué atenerse contigo. Tu espíritu competitivo te impulsa a dar lo mejor de ti, y disfrutas mucho más de un reto que de la rutina. Das tu tiempo con generosidad y sales enseguida en defensa de las personas que quieres. Los reveses rara vez te hunden por mucho tiempo, porque te levantas y vuelves a empezar. Tu optimismo es contagioso, y a los demás les resulta fácil seguirte.</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. You work steadily toward your goals and you rarely give up once you have made up your mind. You are practical and reliable, and friends and colleagues know that they can depend on you when it matters.  You have a deep love of beauty and comfort, and you enjoy good food, fine music and pleasant surroundings. You are loyal to the people you love and you stand by them through good times and bad. Your calm manner puts others at ease. You are careful with money and you like to build a secure foundation for yourself and your family. You have a strong artistic sense, and many of you show a talent for gardening, cooking or the arts. Once you commit to a task, you see it through to the end with quiet determination.</source>
        <translation>Tienes un carácter paciente y constante. Avanzas con firmeza hacia tus metas y rara vez te rindes una vez que has tomado una decisión. Tienes sentido práctico y eres de fiar, y tus amigos y colegas saben que pueden contar contigo cuando importa. Sientes un profundo amor por la belleza y la comodidad, y disfrutas de la buena comida, la buena música y los entornos agradables. Eres leal a las personas que quieres y estás a su lado en lo bueno y en lo malo. Tu calma tranquiliza a los demás. Cuidas el dinero y te gusta construir una base segura para ti y para tu familia. Tienes un gran sentido artístico, y es frecuente que muestres talento para la jardinería, la cocina o las artes. Cuando te comprometes con una tarea, la llevas hasta el final con serena determinación.</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a quick, curious mind that is always looking for something new to learn. You are witty and talkative, and you can hold a lively conversation with almost anyone on almost any subject. You pick up new skills with ease and you enjoy juggling several interests at the same time.  Your youthful spirit keeps you young at heart, whatever your age. You are clever with words and many of you make fine writers or speakers. You are sociable and friendly, and you make friends easily wherever you go. You adapt quickly to new places and new people, and you rarely feel out of your depth. Your humor lifts the mood of any gathering, and you are fun to be around. You love variety, travel and the exchange of ideas.</source>
        <translation>Tienes un carácter muy adaptable y una mente rápida y curiosa, siempre en busca de algo nuevo que aprender. Tienes ingenio y facilidad de palabra, y puedes mantener una conversación animada con casi cualquiera sobre casi cualquier tema. Aprendes nuevas habilidades con facilidad y disfrutas compaginando varios intereses a la vez. Tu espíritu juvenil te mantiene joven de corazón, tengas la edad que tengas. Manejas muy bien las palabras, y a menudo destacas en la escritura o en la oratoria. Eres sociable y amable, y haces amigos con facilidad allá donde vas. Te adaptas enseguida a sitios nuevos y a gente nueva, y rara vez te sientes fuera de lugar. Tu sentido del humor anima cualquier reunión, y es divertido estar contigo. Te encantan la variedad, los viajes y el intercambio de ideas.</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally care deeply about the feelings of the people around you. You are loyal and protective, and your home and family mean more to you than anything else in this world. You have a strong intuition that often tells you what others are feeling before they say a word. You are kind and sympathetic, and friends turn to you for comfort when life becomes difficult. You have an excellent memory, especially for the people and events that have touched your heart. You are imaginative and creative, and you often express yourself through cooking, writing or decorating your home. You are tenacious, and once you set your heart on something you hold on to it with great determination. You like to save for a rainy day. Your gentle, nurturing manner makes people feel safe and welcome in your company, and they remember your kindness.</source>
        <translation>Tienes un carácter muy sensible y, por lo general, te importan mucho los sentimientos de quienes te rodean. Eres leal y proteges a los tuyos, y tu hogar y tu familia significan para ti más que nada en este mundo. Tienes una fuerte intuición que a menudo te dice lo que sienten los demás antes de que digan una palabra. Eres una persona amable y comprensiva, y tus amigos acuden a ti en busca de consuelo cuando la vida se complica. Tienes una memoria excelente, sobre todo para las personas y los momentos que te han llegado al corazón. Tienes mucha imaginación y creatividad, y a menudo te expresas a través de la cocina, la escritura o la decoración de tu hogar. Eres tenaz, y cuando pones tu corazón en algo, te aferras a ello con gran determinación. Te gusta ahorrar por si llegan tiempos difíciles. Tu trato dulce y protector hace que la gente se sienta segura y bienvenida a tu lado, y recuerda tu bondad.</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. You are warm, generous and full of confidence, and people are naturally drawn to your sunny, open nature. You have a big heart and a noble spirit, and you are fiercely loyal to the friends and family you hold dear.</source>
        <extracomment>The first of Leo&apos;s two pieces of positive traits; the second follows it directly, with no space between them.</extracomment>
        <translation>Tienes madera de líder y una personalidad magnética. Irradias calidez, generosidad y confianza, y la gente se siente atraída de forma natural por tu carácter abierto y luminoso. Tienes un gran corazón y un espíritu noble, y eres ferozmente leal a los amigos y familiares que quieres.</translation>
    </message>
    <message>
        <source>You love drama and being cast in the spotlight, and you shine whenever you have an audience. You are creative and expressive, and many of you have a real gift for acting, music or design. You are ambitious and you set high standards for yourself and for everyone around you. You enjoy the finer things in life, from elegant clothes to lavish parties, and you are happy to share your good fortune. You are a natural organizer who inspires others to give their best. You have great courage and you face difficulties with dignity and pride. Your enthusiasm is contagious and you can lift the spirits of a whole crowd. You are honest and open, and you have no time for petty schemes. You love to be admired, but you also give praise freely.</source>
        <extracomment>Leo&apos;s positive traits come in two pieces; this second one follows the first directly, with no space between them.</extracomment>
        <translation>Te encantan el drama y ser el centro de atención, y brillas siempre que tienes público. Eres una persona creativa y expresiva, y es frecuente que tengas un verdadero don para la interpretación, la música o el diseño. Tienes ambición y te exiges mucho, a ti y a todos los que te rodean. Disfrutas de los placeres refinados de la vida, desde la ropa elegante hasta las fiestas por todo lo alto, y te encanta compartir tu buena suerte. Tienes un don natural para organizar e inspiras a los demás a dar lo mejor de sí. Tienes un gran valor y afrontas las dificultades con dignidad y orgullo. Tu entusiasmo es contagioso y puedes levantar el ánimo de toda una multitud. Eres una persona honesta y abierta, y no tienes tiempo para intrigas mezquinas. Te encanta que te admiren, pero también elogias a los demás con generosidad.</translation>
    </message>
    <message>
        <source>You are very modest by nature. You are practical, analytical and hardworking, and you pay close attention to every detail. You have a sharp, logical mind that can sort out the most complicated problems. You are reliable and conscientious, and you take pride in doing a job properly. You are kind and helpful, and you are always ready to lend a hand to those in need. You care deeply about health and order, and you keep your life well organized. Your quiet intelligence and dependability earn you lasting respect.</source>
        <translation>Tienes un carácter muy modesto. Eres una persona práctica, analítica y trabajadora, y prestas mucha atención a cada detalle. Tienes una mente aguda y lógica, capaz de resolver los problemas más complicados. Eres responsable y de fiar, y te enorgulleces de hacer bien tu trabajo. Eres amable y servicial, y siempre tienes una mano tendida para quien lo necesita. Te importan mucho la salud y el orden, y llevas una vida bien organizada. Tu inteligencia serena y tu fiabilidad te ganan un respeto duradero.</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You are charming and gracious, and you have a gift for putting people at ease. You love peace and harmony, and you will go out of your way to settle quarrels and bring opposing sides together. You have a keen sense of fairness and you always try to see both sides of an argument. You are sociable and you enjoy the company of others, especially in pleasant and elegant surroundings. You have refined taste and a real appreciation of art, music and beauty in all its forms. You are romantic at heart, and partnership matters a great deal to you. You are easy to get along with, and your warmth and good manners win you many friends. You are idealistic and you believe in justice.</source>
        <translation>Eres una persona muy diplomática. Tienes encanto y elegancia, y un don para hacer que la gente se sienta cómoda. Amas la paz y la armonía, y harás lo que haga falta para resolver disputas y reconciliar a las partes enfrentadas. Tienes un agudo sentido de lo justo y siempre intentas ver las dos caras de una discusión. Eres sociable y disfrutas de la compañía de los demás, sobre todo en ambientes agradables y elegantes. Tienes un gusto refinado y sabes apreciar de verdad el arte, la música y la belleza en todas sus formas. Tienes alma romántica, y la vida en pareja es muy importante para ti. Es fácil llevarse bien contigo, y tu calidez y tus buenos modales te ganan muchos amigos. Eres idealista y crees en la justicia.</translation>
    </message>
    <message>
        <source>You are intense and strong willed people who feel everything deeply. You are determined and focused, and once you set a goal you pursue it with remarkable energy.  You have a sharp, penetrating mind that sees through pretense and uncovers hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them at any price. You are resourceful and brave, and you can face crises that would overwhelm others. You have a magnetic presence that draws people towards you, even when you say very little. You are passionate in everything you do, from work to love. You can keep a secret better than anyone. Your strength and resilience allow you to rise again after every fall.</source>
        <translation>Eres una persona intensa y de voluntad firme, que lo siente todo con profundidad. Tienes determinación y sabes concentrarte, y cuando te fijas una meta la persigues con una energía extraordinaria. Tienes una mente aguda y penetrante que ve más allá de las apariencias y descubre verdades ocultas. Eres leal y te entregas a las pocas personas en quienes confías de verdad, y las protegerás a cualquier precio. Tienes recursos y valor, y puedes afrontar crisis que desbordarían a otros. Tienes una presencia magnética que atrae a la gente hacia ti, aunque apenas digas nada. Pones pasión en todo lo que haces, desde el trabajo hasta el amor. Sabes guardar un secreto mejor que nadie. Tu fuerza y tu capacidad de recuperación te permiten levantarte tras cada caída.</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot with a cheerful outlook and a great love of freedom. You are optimistic and adventurous, and you are always eager to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say exactly what you think. You have a wonderful sense of humor that brightens the lives of those around you. You are generous and open-minded, and you treat people from all walks of life with the same friendly respect. You have a deep interest in philosophy, religion and the big questions of life, and you enjoy learning for its own sake. You love travel and feel most alive when you are on the move. You are enthusiastic and full of energy, and you inspire others with your bright vision of the future. You are a loyal friend who brings fun and laughter wherever you go. Your faith that things will work out often proves right.</source>
        <translation>Eres una persona despreocupada y alegre, con una visión risueña de la vida y un gran amor por la libertad. Tienes optimismo y espíritu aventurero, y siempre estás deseando descubrir lugares nuevos, ideas nuevas y nuevas formas de vivir. Hablas con franqueza y dices exactamente lo que piensas. Tienes un maravilloso sentido del humor que alegra la vida de quienes te rodean. Das con generosidad, tienes una mente abierta y tratas a gente de toda condición con el mismo respeto cordial. Te interesan profundamente la filosofía, la religión y las grandes preguntas de la vida, y disfrutas aprendiendo por el puro placer de aprender. Te encanta viajar, y cuando más disfrutas de la vida es cuando estás en movimiento. Te sobran el entusiasmo y la energía, e inspiras a los demás con tu visión luminosa del futuro. Eres leal con tus amigos y llevas la diversión y la risa allá donde vas. Tu confianza en que todo saldrá bien a menudo resulta acertada.</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind and a strong respect for order, duty and hard work. You are ambitious and disciplined, and you are willing to climb slowly and steadily toward the top. You are practical and patient, and you plan carefully before you act. You are responsible and dependable, and others rely on you to get things done. You have a dry sense of humor that surprises people who know you only at work. You are loyal to your family and you take your obligations seriously. You are careful with money and you know how to make your resources last. You have great powers of endurance and you rarely give up. With age you often become more relaxed and more successful, reaping the rewards of your steady effort.</source>
        <translation>Eres una persona de mentalidad tradicional, con un gran respeto por el orden, el deber y el trabajo duro. Tienes ambición y disciplina, y no te importa subir despacio pero sin pausa hasta la cima. Tienes sentido práctico y paciencia, y planificas con cuidado antes de actuar. Eres responsable y de fiar, y los demás cuentan contigo para sacar las cosas adelante. Tienes un humor seco y socarrón que sorprende a quienes solo te conocen del trabajo. Eres leal a tu familia y te tomas en serio tus obligaciones. Cuidas el dinero y sabes hacer que tus recursos duren. Tienes una gran resistencia y rara vez te rindes. Con los años sueles ganar en serenidad y en éxito, y recoges los frutos de tu esfuerzo constante.</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and your friendly, open manner. You are independent and inventive, and you like to think for yourself rather than follow the crowd. You are humanitarian at heart and you care about making the world a fairer and better place for  everyone. You are intelligent and farsighted, and you are often years ahead of your time. You are tolerant and broad-minded, and you accept people exactly as they are. You are loyal to your friends and you value friendship above almost everything else. You love science, technology and anything new. Your honesty and sense of justice earn you the trust of many. You bring fresh thinking to every group you join, and your vision inspires others to change.</source>
        <translation>Tienes un carácter magnético, y la gente se siente atraída por tus ideas originales y tu trato cordial y abierto. Eres independiente y tienes inventiva, y prefieres pensar por tu cuenta antes que seguir a la multitud. Tienes un corazón humanitario y te importa hacer del mundo un lugar más justo y mejor para todos. Eres inteligente y ves lejos, y a menudo te adelantas años a tu tiempo. Eres tolerante y de mentalidad abierta, y aceptas a la gente tal como es. Eres leal a tus amigos y valoras la amistad por encima de casi todo. Te encantan la ciencia, la tecnología y todo lo nuevo. Tu honestidad y tu sentido de la justicia te ganan la confianza de muchos. Aportas ideas frescas a cada grupo al que te unes, y tu visión anima a los demás a cambiar.</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people with a gentle and caring heart. You are compassionate and sympathetic, and you feel the joys and sorrows of others as if they were your own.  You have a rich imagination and a strong artistic streak, and many of you are gifted in music, poetry, painting or dance. You are intuitive and often sense what is happening beneath the surface. You are selfless and generous, and you will go to great lengths to help someone in need. You are easygoing and tolerant, and you rarely judge others harshly. You are romantic and truly devoted in love. Your dreamy, spiritual nature gives you a depth of understanding that others admire.</source>
        <translation>Eres una persona muy adaptable, amable y bondadosa, de corazón tierno y atento. Sientes compasión y empatía, y vives las alegrías y las penas de los demás como si fueran tuyas. Tienes una imaginación rica y una fuerte vena artística, y es frecuente que tengas dotes para la música, la poesía, la pintura o la danza. Tienes una gran intuición y a menudo percibes lo que ocurre bajo la superficie. Das sin esperar nada a cambio, y harías lo que fuera por ayudar a quien lo necesita. Eres tolerante y de trato fácil, y rara vez juzgas con dureza a los demás. Tienes alma romántica y te entregas de verdad en el amor. Tu naturaleza soñadora y espiritual te da una profundidad de comprensión que los demás admiran.</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Guardar el resultado de tu signo del zodiaco...</translation>
    </message>
    <message>
        <source>Rich Text Format (*.zod)</source>
        <translation>Formato de texto enriquecido (*.zod)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>No se pudo guardar la lectura.</translation>
    </message>
    <message>
        <source>The reading could not be saved.

%1</source>
        <translation>No se pudo guardar la lectura.

%1</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Selecciona el archivo de origen</translation>
    </message>
    <message>
        <source>Kestrav Free Zodiac Signs (*.zod)</source>
        <translation>Lecturas de Kestrav (*.zod)</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Por favor, revisa el archivo.</translation>
    </message>
    <message>
        <source>The reading was not saved: the name is too long for a reading file. Please go back, type a shorter name, and save the reading again.</source>
        <translation>La lectura no se ha guardado: el nombre es demasiado largo para un archivo de lectura. Vuelve atrás, escribe un nombre más corto y guarda la lectura de nuevo.</translation>
    </message>
    <message>
        <source>The reading was not saved: the name holds a character that a reading file cannot keep (%1). Such characters are rare; the flag emoji of Scotland, England and Wales are made with some of them. Please go back, type the name without that character, and save the reading again.</source>
        <translation>La lectura no se ha guardado: el nombre contiene un carácter que un archivo de lectura no puede conservar (%1). Estos caracteres son poco frecuentes; los emojis de las banderas de Escocia, Inglaterra y Gales usan algunos de ellos. Vuelve atrás, escribe el nombre sin ese carácter y guarda la lectura de nuevo.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Por favor, escribe dos direcciones de correo distintas.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Por favor, escribe una dirección de correo válida.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Por favor, escribe tu nombre.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Por favor, escribe tu correo electrónico.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Por favor, escribe tu mensaje.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Por favor, escribe el nombre de tu amigo.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Por favor, escribe el correo electrónico de tu amigo.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every section of the report; %1 is the maker&apos;s web address.</extracomment>
        <translation>Informe generado por %1</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Date of Birth: </source>
        <translation>Fecha de nacimiento: </translation>
    </message>
    <message>
        <source>Element: </source>
        <translation>Elemento: </translation>
    </message>
    <message>
        <source>Ruling Planet: </source>
        <translation>Planeta regente: </translation>
    </message>
    <message>
        <source>Positive Traits: </source>
        <translation>Puntos fuertes: </translation>
    </message>
    <message>
        <source>Negative Traits: </source>
        <translation>Puntos débiles: </translation>
    </message>
    <message>
        <source>Lucky Number: </source>
        <translation>Número de la suerte: </translation>
    </message>
    <message>
        <source>Lucky Color: </source>
        <translation>Color de la suerte: </translation>
    </message>
    <message>
        <source>Lucky Day: </source>
        <translation>Día de la suerte: </translation>
    </message>
    <message>
        <source>Compatibility: </source>
        <translation>Compatibilidad: </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Personajes famosos nacidos bajo este signo: </translation>
    </message>
    <message>
        <source>Birth Stone: </source>
        <translation>Piedra natal: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Cualidad: </translation>
    </message>
    <message>
        <source>Financial Profile: </source>
        <translation>Perfil financiero: </translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The date of birth in the report: %1 is the month&apos;s name, %2 the day, %3 the year (digits).</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
</context>
<context>
    <name>Ruling planet</name>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The two sentences stand on two lines, parted by a single carriage return, not a line feed.</extracomment>
        <translation>Puede que haya una actualización disponible para este programa.<byte value="xd"/>¿Quieres comprobar si la hay?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the maker&apos;s web host.</extracomment>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para más detalles</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomienda a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <translation>Recomendar ahora</translation>
    </message>
    <message>
        <source>Download Velmora Softwares</source>
        <translation>Descarga Velmora Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Velmora Softwares</source>
        <translation>Visita la web de Velmora Softwares</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios.</translation>
    </message>
</context>
<context>
    <name>frmFinancialResult</name>
    <message>
        <source>Reading pages</source>
        <translation>Páginas de la lectura</translation>
    </message>
    <message>
        <source>Sun Sign Profile</source>
        <translation>Perfil del signo solar</translation>
    </message>
    <message>
        <source>Financial Profile</source>
        <translation>Perfil financiero</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita nuestra web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>N.º de la suerte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de suerte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>BirthStone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Cualidad</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personajes famosos nacidos bajo este signo</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Puntos fuertes</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Puntos débiles</translation>
    </message>
    <message>
        <source>Sign picture</source>
        <translation>Imagen del signo</translation>
    </message>
    <message>
        <source>Financial profile</source>
        <translation>Perfil financiero</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Visit the discussion board</source>
        <translation>Visitar el foro</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>Co-brand offer</source>
        <translation>Oferta de marca compartida</translation>
    </message>
    <message>
        <source>Financial astrology reading</source>
        <translation>Lectura de astrología financiera</translation>
    </message>
    <message>
        <source>Financial astrology reading: %1</source>
        <translation>Lectura de astrología financiera: %1</translation>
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
        <translation>Datos de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Abrir una lectura guardada</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>Abrir una lectura guardada</translation>
    </message>
    <message>
        <source>Visit the discussion board</source>
        <translation>Visitar el foro</translation>
    </message>
    <message>
        <source>Are you worrying about why you cant save money however hard your try? What kind of person are you when it comes to financial dealings? Let Kestrav Financial Astrology help you find your financial profile!</source>
        <translation>¿Te preocupa no poder ahorrar dinero por mucho que lo intentes? ¿Qué tipo de persona eres en cuestiones de dinero? ¡Deja que Kestrav Financial Astrology te ayude a descubrir tu perfil financiero!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Get My Financial Astrology Reading</source>
        <translation>&amp;Obtener mi lectura de astrología financiera</translation>
    </message>
    <message>
        <source>Get my financial astrology reading</source>
        <translation>Obtener mi lectura de astrología financiera</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Ofertas</translation>
    </message>
    <message>
        <source>Full-brand offer</source>
        <translation>Oferta de marca propia</translation>
    </message>
    <message>
        <source>Co-brand offer</source>
        <translation>Oferta de marca compartida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Por favor, escribe tu nombre.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Por favor, elige un día o un mes válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Por favor, elige un día o un mes válido!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Visit the discussion board</source>
        <translation>Visitar el foro</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Co-brand offer</source>
        <translation>Oferta de marca compartida</translation>
    </message>
    <message>
        <source>Full-brand offer</source>
        <translation>Oferta de marca propia</translation>
    </message>
</context>
</TS>
