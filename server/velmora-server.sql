-- SPDX-License-Identifier: MIT
-- A school's Velmora record on its own PostgreSQL server. Run once, as a superuser, on the
-- database the school keeps it in:
--
--     createdb velmora
--     psql -v ON_ERROR_STOP=1 -d velmora -f /usr/share/velmora/velmora-server.sql
--
-- Each pupil logs in as a database role of her own, a member of velmora_pupils; each teacher as
-- one of velmora_teachers. How they prove who they are is the server's own (peer, Kerberos, or a
-- password each keeps in ~/.pgpass): Velmora never asks for one. A pupil, a teacher and a class:
--
--     CREATE ROLE hana LOGIN IN ROLE velmora_pupils;
--     CREATE ROLE sato LOGIN IN ROLE velmora_teachers;
--     INSERT INTO velmora.classes (teacher, pupil) VALUES ('sato', 'hana');
--
-- and on each machine, in /etc/xdg/velmora/velmora.conf:
--
--     [record]
--     server="host=db.school.example dbname=velmora"
--
-- Who sees what is held by row-level security on the server, not by the program: a pupil reads
-- and writes only her own rows, whatever SQL she types; a teacher reads the rows of the pupils
-- listed for her and writes none. Rows are held to session_user, the role that logged in, so
-- that SET ROLE to a group changes nothing. No function here runs with its owner's rights, and
-- no view stands over the tables (a view would read them with its owner's).

BEGIN;

DO $$
BEGIN
    CREATE ROLE velmora_pupils NOLOGIN;
EXCEPTION WHEN duplicate_object THEN NULL;
END $$;
DO $$
BEGIN
    CREATE ROLE velmora_teachers NOLOGIN;
EXCEPTION WHEN duplicate_object THEN NULL;
END $$;

CREATE SCHEMA velmora;
REVOKE ALL ON SCHEMA velmora FROM PUBLIC;
GRANT USAGE ON SCHEMA velmora TO velmora_pupils, velmora_teachers;

-- The version of these tables; the program writes only to the version it knows.
CREATE TABLE velmora.version (version integer NOT NULL);
INSERT INTO velmora.version VALUES (1);
REVOKE ALL ON velmora.version FROM PUBLIC;
GRANT SELECT ON velmora.version TO velmora_pupils, velmora_teachers;

-- The classes, filled by the administrator: which pupils each teacher reads.
CREATE TABLE velmora.classes (
    teacher text NOT NULL,
    pupil text NOT NULL,
    PRIMARY KEY (teacher, pupil)
);
REVOKE ALL ON velmora.classes FROM PUBLIC;
GRANT SELECT ON velmora.classes TO velmora_teachers;
ALTER TABLE velmora.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE velmora.classes FORCE ROW LEVEL SECURITY;
CREATE POLICY own_class ON velmora.classes FOR SELECT TO velmora_teachers USING (teacher = session_user);

-- Every answer, by its id made on the pupil's machine (sent again, it is kept once), keyed to
-- the pupil's role and the child's name under it (a family that shares one login keeps its
-- children by name).
CREATE TABLE velmora.answers (
    id uuid PRIMARY KEY,
    pupil text NOT NULL DEFAULT session_user,
    child text NOT NULL CHECK (length(child) BETWEEN 1 AND 200),
    at bigint NOT NULL,
    factor smallint NOT NULL CHECK (factor BETWEEN 1 AND 9),
    multiplier smallint NOT NULL CHECK (multiplier BETWEEN 1 AND 9),
    form text NOT NULL,
    drill_order text NOT NULL,
    first_try boolean NOT NULL,
    wrong text NOT NULL,
    milliseconds integer NOT NULL,
    part text NOT NULL DEFAULT ''
);
-- The class map reads each fact's latest answers of each child through this.
CREATE INDEX answers_of_fact ON velmora.answers (pupil, child, factor, multiplier, at, id);
REVOKE ALL ON velmora.answers FROM PUBLIC;
GRANT SELECT, INSERT ON velmora.answers TO velmora_pupils;
GRANT SELECT ON velmora.answers TO velmora_teachers;
ALTER TABLE velmora.answers ENABLE ROW LEVEL SECURITY;
ALTER TABLE velmora.answers FORCE ROW LEVEL SECURITY;
CREATE POLICY own_answers ON velmora.answers FOR ALL TO velmora_pupils
    USING (pupil = session_user) WITH CHECK (pupil = session_user);
CREATE POLICY class_answers ON velmora.answers FOR SELECT TO velmora_teachers
    USING (pupil IN (SELECT c.pupil FROM velmora.classes c WHERE c.teacher = session_user));

-- Each child's count of answers and latest moment, kept as her answers come (by the trigger below,
-- which runs with the rights of the pupil who writes, on her own row only), so that a teacher's
-- class is read without counting every answer. A pupil can change only her own count.
CREATE TABLE velmora.children (
    pupil text NOT NULL DEFAULT session_user,
    child text NOT NULL,
    answers bigint NOT NULL,
    latest bigint NOT NULL,
    PRIMARY KEY (pupil, child)
);
REVOKE ALL ON velmora.children FROM PUBLIC;
GRANT SELECT, INSERT, UPDATE ON velmora.children TO velmora_pupils;
GRANT SELECT ON velmora.children TO velmora_teachers;
ALTER TABLE velmora.children ENABLE ROW LEVEL SECURITY;
ALTER TABLE velmora.children FORCE ROW LEVEL SECURITY;
CREATE POLICY own_children ON velmora.children FOR ALL TO velmora_pupils
    USING (pupil = session_user) WITH CHECK (pupil = session_user);
CREATE POLICY class_children ON velmora.children FOR SELECT TO velmora_teachers
    USING (pupil IN (SELECT c.pupil FROM velmora.classes c WHERE c.teacher = session_user));

CREATE FUNCTION velmora.count_answer() RETURNS trigger LANGUAGE plpgsql SECURITY INVOKER
SET search_path = pg_catalog AS $$
BEGIN
    INSERT INTO velmora.children AS c (pupil, child, answers, latest) VALUES (NEW.pupil, NEW.child, 1, NEW.at)
    ON CONFLICT (pupil, child) DO UPDATE SET answers = c.answers + 1, latest = greatest(c.latest, excluded.latest);
    RETURN NULL;
END $$;
REVOKE ALL ON FUNCTION velmora.count_answer() FROM PUBLIC;
CREATE TRIGGER count_answer AFTER INSERT ON velmora.answers FOR EACH ROW EXECUTE FUNCTION velmora.count_answer();

-- The けんてい stamps: each step of each table once for a child, its earliest day kept (a pupil may
-- move a stamp of hers to an earlier day, never change another's).
CREATE TABLE velmora.stamps (
    pupil text NOT NULL DEFAULT session_user,
    child text NOT NULL CHECK (length(child) BETWEEN 1 AND 200),
    times_table smallint NOT NULL CHECK (times_table BETWEEN 1 AND 9),
    step text NOT NULL CHECK (step IN ('rising', 'falling', 'shuffled')),
    passed_on bigint NOT NULL,
    seconds smallint NOT NULL,
    PRIMARY KEY (pupil, child, times_table, step)
);
REVOKE ALL ON velmora.stamps FROM PUBLIC;
GRANT SELECT, INSERT, UPDATE ON velmora.stamps TO velmora_pupils;
GRANT SELECT ON velmora.stamps TO velmora_teachers;
ALTER TABLE velmora.stamps ENABLE ROW LEVEL SECURITY;
ALTER TABLE velmora.stamps FORCE ROW LEVEL SECURITY;
CREATE POLICY own_stamps ON velmora.stamps FOR ALL TO velmora_pupils
    USING (pupil = session_user) WITH CHECK (pupil = session_user);
CREATE POLICY class_stamps ON velmora.stamps FOR SELECT TO velmora_teachers
    USING (pupil IN (SELECT c.pupil FROM velmora.classes c WHERE c.teacher = session_user));

COMMIT;
