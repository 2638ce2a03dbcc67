// The long texts of the sign profiles: trait paragraphs, famous people and their birthdays.
#include "content/ContentTexts.h"

#include "content/TextMarks.h"

// Each text stays one literal on one line, so a paragraph can be read and searched as a whole.
// clang-format off
const SignTexts kSignTexts[12] = {
    // Aries
    {KESTRAV_TEXT("Positive traits", "You may be pioneers in your fields and you rarely wait for anyone else to show you the way. You have boundless energy and a courage that carries you into situations others would avoid.  When a new idea sparks your imagination, you throw yourself into it with enthusiasm and you are often the first to try it. You are direct and honest, and people always know where they stand with you. Your competitive spirit drives you to do your best, and you enjoy a challenge far more than a routine. You are generous with your time and quick to defend the people you care about. Setbacks rarely keep you down for long, because you pick yourself up and start again. Your optimism is infectious, and others find it easy to follow your lead."),
     "",
     KESTRAV_TEXT("Negative traits", "You may be arrogant and domineering. You have little patience with people who move more slowly than you, and you can be quick to lose your temper when things do not go your way.  You often act first and think later, which can lead you into trouble that a moment of thought would prevent. You like to win, and you find it hard to accept defeat gracefully. You may start many projects with excitement and then lose all interest halfway through. Your wish to be in charge can make you bossy, and you do not always listen to advice, even when it is sound. You can be selfish when your own plans are at stake."),
     "Vincent van Gogh, Charlie Chaplin, Maya Angelou, Marlon Brando, Hans Christian Andersen"},
    // Taurus
    {KESTRAV_TEXT("Positive traits", "You are patient and enduring in nature. You work steadily toward your goals and you rarely give up once you have made up your mind. You are practical and reliable, and friends and colleagues know that they can depend on you when it matters.  You have a deep love of beauty and comfort, and you enjoy good food, fine music and pleasant surroundings. You are loyal to the people you love and you stand by them through good times and bad. Your calm manner puts others at ease. You are careful with money and you like to build a secure foundation for yourself and your family. You have a strong artistic sense, and many of you show a talent for gardening, cooking or the arts. Once you commit to a task, you see it through to the end with quiet determination."),
     "",
     KESTRAV_TEXT("Negative traits", "You are very stubborn and inflexible. You are slow to accept change and you may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may creep in when you feel insecure. Your love of comfort can turn into self-indulgence, and you may resist any effort that disturbs your settled routine. Once angered, you are slow to forgive."),
     "Karl Marx, Sigmund Freud, Audrey Hepburn, George Clooney, Johannes Brahms"},
    // Gemini
    {KESTRAV_TEXT("Positive traits", "You are very adjusting in nature and have a quick, curious mind that is always looking for something new to learn. You are witty and talkative, and you can hold a lively conversation with almost anyone on almost any subject. You pick up new skills with ease and you enjoy juggling several interests at the same time.  Your youthful spirit keeps you young at heart, whatever your age. You are clever with words and many of you make fine writers or speakers. You are sociable and friendly, and you make friends easily wherever you go. You adapt quickly to new places and new people, and you rarely feel out of your depth. Your humor lifts the mood of any gathering, and you are fun to be around. You love variety, travel and the exchange of ideas."),
     "",
     KESTRAV_TEXT("Negative traits", "You are inconsistent in your performance. Your restless mind jumps from one interest to the next, and you may leave a trail of unfinished tasks behind you. You get bored very easily and you find routine work hard to bear. You can be superficial, knowing a little about many things but not very much about any of them. At times you are nervous and tense, and you may find it difficult to relax. Your changing moods can confuse the people around you, who never know which side of you they will meet. You may also bend the truth."),
     "Marilyn Monroe, John F. Kennedy, Natalie Portman, Frank Lloyd Wright, Ralph Waldo Emerson"},
    // Cancer
    {KESTRAV_TEXT("Positive traits", "You are very sensitive in nature and generally care deeply about the feelings of the people around you. You are loyal and protective, and your home and family mean more to you than anything else in this world. You have a strong intuition that often tells you what others are feeling before they say a word. You are kind and sympathetic, and friends turn to you for comfort when life becomes difficult. You have an excellent memory, especially for the people and events that have touched your heart. You are imaginative and creative, and you often express yourself through cooking, writing or decorating your home. You are tenacious, and once you set your heart on something you hold on to it with great determination. You like to save for a rainy day. Your gentle, nurturing manner makes people feel safe and welcome in your company, and they remember your kindness."),
     "",
     KESTRAV_TEXT("Negative traits", "You are very moody and do not stand criticism well. Your feelings are easily hurt, and you may retreat into your shell for days when someone has upset you. You can hold on to grudges and old wounds long after others have forgotten them. Your need for security can make you clingy and possessive in your relationships. You worry a great deal, often about things that never happen. At times you can be manipulative, using your emotions to get your own way. You are cautious by nature and may miss good chances because you fear change. You may also live too much in the past."),
     "Princess Diana, Tom Hanks, Tom Cruise, Frida Kahlo, Sylvester Stallone"},
    // Leo
    //: The first of Leo's two pieces of positive traits; the second follows it directly, with no space between them.
    {KESTRAV_TEXT("Positive traits", "You are leaders and have a magnetic personality. You are warm, generous and full of confidence, and people are naturally drawn to your sunny, open nature. You have a big heart and a noble spirit, and you are fiercely loyal to the friends and family you hold dear."),
     //: Leo's positive traits come in two pieces; this second one follows the first directly, with no space between them.
     KESTRAV_TEXT("Positive traits", "You love drama and being cast in the spotlight, and you shine whenever you have an audience. You are creative and expressive, and many of you have a real gift for acting, music or design. You are ambitious and you set high standards for yourself and for everyone around you. You enjoy the finer things in life, from elegant clothes to lavish parties, and you are happy to share your good fortune. You are a natural organizer who inspires others to give their best. You have great courage and you face difficulties with dignity and pride. Your enthusiasm is contagious and you can lift the spirits of a whole crowd. You are honest and open, and you have no time for petty schemes. You love to be admired, but you also give praise freely."),
     KESTRAV_TEXT("Negative traits", "You have a violent temper. You may be proud to the point of arrogance, and you find it hard to admit that you are wrong. You need constant attention and praise, and you may sulk when the spotlight moves to someone else. You can be bossy and domineering, expecting others to follow your lead without question. Your love of luxury can lead you to spend much more than you can afford. You may be vain about your looks and your status, and you are easily flattered by people who do not have your best interests at heart. You can be dismissive of other views. When your pride is wounded, you may hold on to the hurt for a long time before you forgive."),
     "Napoleon Bonaparte, Barack Obama, Madonna, Neil Armstrong, Mick Jagger, Whitney Houston"},
    // Virgo
    {KESTRAV_TEXT("Positive traits", "You are very modest by nature. You are practical, analytical and hardworking, and you pay close attention to every detail. You have a sharp, logical mind that can sort out the most complicated problems. You are reliable and conscientious, and you take pride in doing a job properly. You are kind and helpful, and you are always ready to lend a hand to those in need. You care deeply about health and order, and you keep your life well organized. Your quiet intelligence and dependability earn you lasting respect."),
     "",
     KESTRAV_TEXT("Negative traits", "Your need for neatness may make them fussy about small details that others hardly notice. You can be overly critical, both of yourself and of the people around you. You worry too much about your health and may become anxious over problems that do not really exist. Your high standards can make you hard to please and slow to relax."),
     "Michael Jackson, Mother Teresa, Freddie Mercury, Agatha Christie, Hugh Grant"},
    // Libra
    {KESTRAV_TEXT("Positive traits", "You are highly diplomatic individuals. You are charming and gracious, and you have a gift for putting people at ease. You love peace and harmony, and you will go out of your way to settle quarrels and bring opposing sides together. You have a keen sense of fairness and you always try to see both sides of an argument. You are sociable and you enjoy the company of others, especially in pleasant and elegant surroundings. You have refined taste and a real appreciation of art, music and beauty in all its forms. You are romantic at heart, and partnership matters a great deal to you. You are easy to get along with, and your warmth and good manners win you many friends. You are idealistic and you believe in justice."),
     "",
     KESTRAV_TEXT("Negative traits", "You cannot take make decisions for themselves. You weigh each option so carefully that you may never reach a conclusion. You hate conflict and may agree with others simply to keep the peace. You can be indecisive, easily influenced and far too eager to please. At times you are vain or superficial, and you may rely too much on the approval of others to feel worthy."),
     "Mahatma Gandhi, Will Smith, Serena Williams, Friedrich Nietzsche, Matt Damon"},
    // Scorpio
    {KESTRAV_TEXT("Positive traits", "You are intense and strong willed people who feel everything deeply. You are determined and focused, and once you set a goal you pursue it with remarkable energy.  You have a sharp, penetrating mind that sees through pretense and uncovers hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them at any price. You are resourceful and brave, and you can face crises that would overwhelm others. You have a magnetic presence that draws people towards you, even when you say very little. You are passionate in everything you do, from work to love. You can keep a secret better than anyone. Your strength and resilience allow you to rise again after every fall."),
     "",
     KESTRAV_TEXT("Negative traits", "Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it hard to trust others fully. You are secretive and may keep your true feelings hidden even from those closest to you. When you feel wronged, you may become vengeful and hold a grudge for years. Your intensity can be overwhelming, and you may try to control situations and people. You can be stubborn and suspicious, reading hidden motives into innocent actions. Your mood can turn dark and brooding without warning."),
     "Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Martin Scorsese"},
    // Sagittarius
    {KESTRAV_TEXT("Positive traits", "You are a happy go lucky lot with a cheerful outlook and a great love of freedom. You are optimistic and adventurous, and you are always eager to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say exactly what you think. You have a wonderful sense of humor that brightens the lives of those around you. You are generous and open-minded, and you treat people from all walks of life with the same friendly respect. You have a deep interest in philosophy, religion and the big questions of life, and you enjoy learning for its own sake. You love travel and feel most alive when you are on the move. You are enthusiastic and full of energy, and you inspire others with your bright vision of the future. You are a loyal friend who brings fun and laughter wherever you go. Your faith that things will work out often proves right."),
     "",
     KESTRAV_TEXT("Negative traits", "You may be too outspoken for your own good, and your tactless remarks can hurt people without you meaning to. You are restless and may find it hard to commit to a person, a job or a place. You can be careless and impatient with small details, and you often promise more than you can deliver. Your love of freedom may make you unreliable, and you may spend your money too freely."),
     "Walt Disney, Winston Churchill, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg"},
    // Capricorn
    {KESTRAV_TEXT("Positive traits", "You are people with a traditional frame of mind and a strong respect for order, duty and hard work. You are ambitious and disciplined, and you are willing to climb slowly and steadily toward the top. You are practical and patient, and you plan carefully before you act. You are responsible and dependable, and others rely on you to get things done. You have a dry sense of humor that surprises people who know you only at work. You are loyal to your family and you take your obligations seriously. You are careful with money and you know how to make your resources last. You have great powers of endurance and you rarely give up. With age you often become more relaxed and more successful, reaping the rewards of your steady effort."),
     "",
     KESTRAV_TEXT("Negative traits", "You are very rigid in nature and not easily persuaded to try something new. You can be pessimistic, expecting the worst and overlooking the bright side of life. You may be so intent on your ambitions that you neglect your family, your friends and your own health. You can be cold and reserved, and people find it hard to get close to you. At times you care too much about status and image. You can be stubborn and unforgiving of mistakes, both your own and other people's. You may also be mean with money and reluctant to enjoy what you have earned."),
     "Elvis Presley, Martin Luther King Jr., Muhammad Ali, Denzel Washington, Michelle Obama, Mel Gibson, Jim Carrey"},
    // Aquarius
    {KESTRAV_TEXT("Positive traits", "You are magnetic in nature and people get drawn to your original ideas and your friendly, open manner. You are independent and inventive, and you like to think for yourself rather than follow the crowd. You are humanitarian at heart and you care about making the world a fairer and better place for  everyone. You are intelligent and farsighted, and you are often years ahead of your time. You are tolerant and broad-minded, and you accept people exactly as they are. You are loyal to your friends and you value friendship above almost everything else. You love science, technology and anything new. Your honesty and sense of justice earn you the trust of many. You bring fresh thinking to every group you join, and your vision inspires others to change."),
     "",
     KESTRAV_TEXT("Negative traits", "You do not make friends very easily inspite of your friendly manner, because you keep a certain distance from everyone. You can seem cool and detached, and people may find it hard to read your feelings. You are stubborn in your opinions and may refuse to listen once you have made up your mind. You can be unpredictable and rebellious, doing the opposite of what is expected just to make a point. Your love of independence may make you avoid commitment in close personal relationships. You may care more about humanity as a whole than about the individuals closest to you. You can also be eccentric for its own sake, and you dislike being told what to do."),
     "Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Michael Jordan, Alicia Keys"},
    // Pisces
    {KESTRAV_TEXT("Positive traits", "You are very adjusting, friendly and good- natured people with a gentle and caring heart. You are compassionate and sympathetic, and you feel the joys and sorrows of others as if they were your own.  You have a rich imagination and a strong artistic streak, and many of you are gifted in music, poetry, painting or dance. You are intuitive and often sense what is happening beneath the surface. You are selfless and generous, and you will go to great lengths to help someone in need. You are easygoing and tolerant, and you rarely judge others harshly. You are romantic and truly devoted in love. Your dreamy, spiritual nature gives you a depth of understanding that others admire."),
     "",
     KESTRAV_TEXT("Negative traits", "You want people to sympathize with your personal troubles, and you can become absorbed in your own problems. You are easily influenced and may be led astray by stronger personalities. You tend to escape into daydreams rather than face unpleasant facts. You can be indecisive and disorganized, and you may lack the energy to turn your dreams into reality. At times you are too trusting and easily taken advantage of."),
     "Albert Einstein, George Washington, Elizabeth Taylor, Drew Barrymore, Alexander Graham Bell"},
};

// The sign numbers here run from 1 to 12, while kSignTexts is indexed from 0, so the rows with
// sign 5 belong to kSignTexts[4], Leo. The rows repeat the names of each FamousPersons list in the
// same spelling and order, so a name added to or removed from a list needs the same change here.
// The dates carry no year. Sign 10 has rows in both December and January, so its dates don't form
// one ascending month range. The header declares this array without a size, so other files can't
// apply sizeof to it and need kFamousBirthdayCount, which follows added rows by itself.
const FamousBirthday kFamousBirthdays[] = {
    {1, "Vincent van Gogh", 3, 30},
    {1, "Charlie Chaplin", 4, 16},
    {1, "Maya Angelou", 4, 4},
    {1, "Marlon Brando", 4, 3},
    {1, "Hans Christian Andersen", 4, 2},
    {2, "Karl Marx", 5, 5},
    {2, "Sigmund Freud", 5, 6},
    {2, "Audrey Hepburn", 5, 4},
    {2, "George Clooney", 5, 6},
    {2, "Johannes Brahms", 5, 7},
    {3, "Marilyn Monroe", 6, 1},
    {3, "John F. Kennedy", 5, 29},
    {3, "Natalie Portman", 6, 9},
    {3, "Frank Lloyd Wright", 6, 8},
    {3, "Ralph Waldo Emerson", 5, 25},
    {4, "Princess Diana", 7, 1},
    {4, "Tom Hanks", 7, 9},
    {4, "Tom Cruise", 7, 3},
    {4, "Frida Kahlo", 7, 6},
    {4, "Sylvester Stallone", 7, 6},
    {5, "Napoleon Bonaparte", 8, 15},
    {5, "Barack Obama", 8, 4},
    {5, "Madonna", 8, 16},
    {5, "Neil Armstrong", 8, 5},
    {5, "Mick Jagger", 7, 26},
    {5, "Whitney Houston", 8, 9},
    {6, "Michael Jackson", 8, 29},
    {6, "Mother Teresa", 8, 26},
    {6, "Freddie Mercury", 9, 5},
    {6, "Agatha Christie", 9, 15},
    {6, "Hugh Grant", 9, 9},
    {7, "Mahatma Gandhi", 10, 2},
    {7, "Will Smith", 9, 25},
    {7, "Serena Williams", 9, 26},
    {7, "Friedrich Nietzsche", 10, 15},
    {7, "Matt Damon", 10, 8},
    {8, "Pablo Picasso", 10, 25},
    {8, "Bill Gates", 10, 28},
    {8, "Leonardo DiCaprio", 11, 11},
    {8, "Julia Roberts", 10, 28},
    {8, "Martin Scorsese", 11, 17},
    {9, "Walt Disney", 12, 5},
    {9, "Winston Churchill", 11, 30},
    {9, "Mark Twain", 11, 30},
    {9, "Jane Austen", 12, 16},
    {9, "Frank Sinatra", 12, 12},
    {9, "Emily Dickinson", 12, 10},
    {9, "Steven Spielberg", 12, 18},
    {10, "Elvis Presley", 1, 8},
    {10, "Martin Luther King Jr.", 1, 15},
    {10, "Muhammad Ali", 1, 17},
    {10, "Denzel Washington", 12, 28},
    {10, "Michelle Obama", 1, 17},
    {10, "Mel Gibson", 1, 3},
    {10, "Jim Carrey", 1, 17},
    {11, "Abraham Lincoln", 2, 12},
    {11, "Charles Darwin", 2, 12},
    {11, "Wolfgang Amadeus Mozart", 1, 27},
    {11, "Michael Jordan", 2, 17},
    {11, "Alicia Keys", 1, 25},
    {12, "Albert Einstein", 3, 14},
    {12, "George Washington", 2, 22},
    {12, "Elizabeth Taylor", 2, 27},
    {12, "Drew Barrymore", 2, 22},
    {12, "Alexander Graham Bell", 3, 3},
};
// clang-format on

const std::size_t kFamousBirthdayCount = sizeof(kFamousBirthdays) / sizeof(kFamousBirthdays[0]);
